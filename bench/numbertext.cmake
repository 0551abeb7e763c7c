add_executable(numbertext_bench ${CMAKE_CURRENT_LIST_DIR}/numbertext_bench.cpp)
target_link_libraries(numbertext_bench PRIVATE stavon_cli_analyse benchmark::benchmark)
