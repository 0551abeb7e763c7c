add_executable(file_bench ${CMAKE_CURRENT_LIST_DIR}/file_bench.cpp)
target_link_libraries(file_bench PRIVATE stavon_document benchmark::benchmark)
