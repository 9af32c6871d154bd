list(APPEND BAKEWORKS_SOURCES
  src/selling/SellingLinks.cpp
  src/selling/ArrivalPoint.cpp
  src/selling/BottomMenu.cpp
  src/selling/FloatingText.cpp
  src/selling/SalesCustomers.cpp
  src/selling/SalesLog.cpp
  src/selling/SalesPayment.cpp
  src/selling/SalesStandConsole.cpp
  src/selling/SalesStandManager.cpp
  src/selling/StandBehaviour.cpp
  src/selling/StandScene.cpp
)
