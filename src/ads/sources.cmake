list(APPEND BAKEWORKS_SOURCES
  src/ads/ADBonusManager.cpp
)
