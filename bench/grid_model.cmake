zv_bench(grid_model_bench SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/grid/model/GridModelBench.cpp"
         DEPS zorvane_grid_model)
add_dependencies(grid_model_bench zv_data)
