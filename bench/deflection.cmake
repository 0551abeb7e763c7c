# The deflection check of each span: of one result and of a state's envelope with patterns.
add_executable(deflection_bench ${CMAKE_CURRENT_LIST_DIR}/deflection_bench.cpp)
target_link_libraries(deflection_bench PRIVATE stavon_document benchmark::benchmark)
