# The app frame: the title screen's idle frame headless, and launch to the first drawn title
# frame in the window against an empty scene's first frame.
zv_bench(shell_bench SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/src/shell/MainSceneBench.cpp"
         DEPS zorvane_game engine_backend_sdl engine_backend_headless)
add_dependencies(shell_bench zv_data)
