# The start-up language chain: its main-thread time against reading and splitting the same files,
# and the switch to German end to end against the data server process.
if(NOT TARGET zorvane-server)
  return()
endif()
zv_bench(shell_bench
         SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/src/shell/LanguageChainBench.cpp"
                 "${CMAKE_CURRENT_SOURCE_DIR}/src/language_model/LanguageModelSetup.cpp"
                 "${PROJECT_SOURCE_DIR}/tests/server/DataServerProcess.cpp"
         DEPS zorvane_shell engine_backend_headless)
target_compile_definitions(shell_bench PRIVATE ZV_SERVER_PROGRAM="$<TARGET_FILE:zorvane-server>")
add_dependencies(shell_bench zorvane-server zv_data)
