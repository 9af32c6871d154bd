list(APPEND BAKEWORKS_SOURCES
  src/ads/AdsLinks.cpp
  src/ads/ADBonusManager.cpp
  src/ads/AdvertCard.cpp
  src/ads/BonusScene.cpp
  src/ads/RewardedAdController.cpp
  src/ads/VideoAdController.cpp
)
