# Drawing layer: one frame of the showcase drawing headless and in the window, a canvas scene.
zv_bench(engine_ui_bench SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/engine/ui/FrameDrawBench.cpp"
         DEPS engine_backend_sdl engine_backend_headless)
