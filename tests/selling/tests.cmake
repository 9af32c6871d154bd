bakeworks_test(selling
  selling/arrival_test.cpp
  selling/floating_text_test.cpp
  selling/stand_test.cpp
  selling/customers_test.cpp
  selling/welcome_stand_test.cpp
)
