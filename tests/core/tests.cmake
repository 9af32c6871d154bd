bakeworks_test(core
  core/progression_test.cpp
  core/scene_flow_test.cpp
  core/last_time_test.cpp
  core/save_guard_test.cpp
  core/state_test.cpp
  core/store_payment_test.cpp
)
