bakeworks_test(shops
  shops/inventory_test.cpp
  shops/building_test.cpp
)
