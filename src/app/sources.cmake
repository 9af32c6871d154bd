set(BAKEWORKS_APP_SOURCES
  src/app/main.cpp
)
