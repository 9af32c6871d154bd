bakeworks_test(ads
  ads/bonus_test.cpp
  ads/adverts_test.cpp
)
