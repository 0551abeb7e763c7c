# The calculation report of a 200-object beam with ten combinations, and the generator of
# its beam file for the whole-process measurement.
if(STAVON_BUILD_GUI)
  add_executable(report_bench ${CMAKE_CURRENT_LIST_DIR}/report_bench.cpp)
  target_link_libraries(report_bench PRIVATE stavon_report benchmark::benchmark)
  add_executable(make_report_beam ${CMAKE_CURRENT_LIST_DIR}/make_report_beam.cpp)
  target_link_libraries(make_report_beam PRIVATE stavon_document)
endif()
