bakeworks_test(hints
  hints/hints_test.cpp
)
