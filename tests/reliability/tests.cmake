bakeworks_test(reliability
  reliability/save_damage_test.cpp
  reliability/kv_store_damage_test.cpp
  reliability/json_damage_test.cpp
  reliability/console_damage_test.cpp
  reliability/startup_damage_test.cpp
)
