# Engine core hot paths: a frame of many behaviours, routine resumption.
zv_bench(engine_core_bench SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/engine/core/FrameBench.cpp"
         DEPS engine_core engine_backend_headless)
