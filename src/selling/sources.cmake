list(APPEND BAKEWORKS_SOURCES
  src/selling/ArrivalPoint.cpp
  src/selling/FloatingText.cpp
  src/selling/SalesLog.cpp
  src/selling/SalesStandManager.cpp
  src/selling/StandScene.cpp
)
