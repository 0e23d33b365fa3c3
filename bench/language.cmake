zv_bench(bench_language SOURCES "${CMAKE_CURRENT_LIST_DIR}/src/language/LanguageBench.cpp"
         DEPS zorvane_language)
