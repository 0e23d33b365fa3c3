zv_bench(engine_store_bench SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/engine/store/PrefsBench.cpp"
         DEPS engine_store)
