set(language_fuzz "${CMAKE_CURRENT_LIST_DIR}/src/language")
zv_fuzz(fuzz_language_json "${language_fuzz}/JSONFuzz.cpp" zorvane_language)
zv_fuzz(fuzz_language_cipher "${language_fuzz}/CipherFuzz.cpp" zorvane_language)
zv_fuzz(fuzz_language_tables "${language_fuzz}/TablesFuzz.cpp" zorvane_language)
