# The start-up language chain: its main-thread time against reading and splitting the same files,
# and the switch to German end to end against the data server process (the tests' scene and
# server helper).
if(NOT TARGET zorvane-server)
  return()
endif()
zv_bench(shell_bench
         SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/src/shell/LanguageChainBench.cpp"
                 "${CMAKE_CURRENT_SOURCE_DIR}/src/language_model/LanguageModelSetup.cpp"
                 "${PROJECT_SOURCE_DIR}/tests/server/DataServerProcess.cpp"
                 "${PROJECT_SOURCE_DIR}/tests/support/TestHome.cpp"
         DEPS zorvane_shell engine_backend_headless)
target_compile_definitions(shell_bench PRIVATE ZV_SERVER_PROGRAM="$<TARGET_FILE:zorvane-server>"
                                               ZV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                               ZV_BINARY_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(shell_bench zorvane-server zv_data)
