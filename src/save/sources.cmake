list(APPEND BAKEWORKS_SOURCES
  src/save/DataEncryptDecrypt.cpp
  src/save/TextForms.cpp
  src/save/SaveFiles.cpp
  src/save/SaveRecovery.cpp
  src/save/SaveRules.cpp
  src/save/SaveNotices.cpp
  src/save/Prefs.cpp
  src/save/SaveUnit.cpp
  src/save/SaveArchive.cpp
  src/save/SaveFormat.cpp
  src/save/SaveBook.cpp
)
