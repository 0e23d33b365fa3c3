# Drawing layer: one frame of the showcase drawing and of the app's demo scene, headless and in
# the window; a canvas of 200 graphics.
zv_bench(engine_ui_bench
         SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/engine/ui/FrameDrawBench.cpp"
                 "${CMAKE_CURRENT_SOURCE_DIR}/engine/ui/DemoSceneBench.cpp"
                 "${PROJECT_SOURCE_DIR}/app/DemoScene.cpp" "${PROJECT_SOURCE_DIR}/app/Showcase.cpp"
         DEPS engine_backend_sdl engine_backend_headless)
