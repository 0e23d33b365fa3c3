zv_bench(engine_tween_bench SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/engine/tween/TweenBench.cpp"
         DEPS engine_core)
