zv_fuzz(fuzz_shell_parameters "${CMAKE_CURRENT_LIST_DIR}/src/shell/ParametersFuzz.cpp" zorvane_game)
