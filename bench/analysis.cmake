add_executable(analysis_bench ${CMAKE_CURRENT_LIST_DIR}/analysis_bench.cpp)
target_link_libraries(analysis_bench PRIVATE stavon_engine benchmark::benchmark)
add_executable(first_analysis ${CMAKE_CURRENT_LIST_DIR}/first_analysis.cpp)
target_link_libraries(first_analysis PRIVATE stavon_engine)
