# The kanji and word model over the generated built-in tables: start-up load against reading and
# splitting the same files (in the bench process and as whole processes of
# language_model_load, which must stand beside the bench),
# a dictionary switch, and MatchToKanji. language_model_load loads the tables once ("read": only
# reads and splits them; "none": neither) for a peak-memory reading with /usr/bin/time -v.
set(language_model_sources "${CMAKE_CURRENT_SOURCE_DIR}/src/language_model/LanguageModelSetup.cpp")
zv_bench(language_model_bench
         SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/src/language_model/LanguageModelBench.cpp"
                 ${language_model_sources}
         DEPS zorvane_language)
add_executable(language_model_load "${CMAKE_CURRENT_SOURCE_DIR}/src/language_model/LanguageModelLoad.cpp"
                                   ${language_model_sources})
target_compile_options(language_model_load PRIVATE ${ZV_WARNINGS})
target_link_libraries(language_model_load PRIVATE zorvane_language)
add_dependencies(language_model_bench language_model_load)
