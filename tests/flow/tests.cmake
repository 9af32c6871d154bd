bakeworks_test(flow
  flow/pool_test.cpp
  flow/effects_test.cpp
  flow/rails_test.cpp
  flow/tunnelling_test.cpp
)
