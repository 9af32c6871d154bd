list(APPEND BAKEWORKS_SOURCES
  src/platform/Files.cpp
  src/platform/KeyValueStore.cpp
)
