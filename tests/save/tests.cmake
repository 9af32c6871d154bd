bakeworks_test(save
  save/cipher_test.cpp
  save/text_forms_test.cpp
  save/save_files_test.cpp
  save/files_test.cpp
  save/recovery_test.cpp
  save/kv_store_test.cpp
)
