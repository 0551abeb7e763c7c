# The search for the extremes of long result curves.
add_executable(extremes_bench ${CMAKE_CURRENT_LIST_DIR}/extremes_bench.cpp)
target_link_libraries(extremes_bench PRIVATE stavon_document benchmark::benchmark)
