bakeworks_test(shops
  shops/inventory_test.cpp
  shops/inventory_view_test.cpp
  shops/building_test.cpp
  shops/gacha_test.cpp
  shops/odds_test.cpp
  shops/store_test.cpp
)
