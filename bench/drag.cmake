if(STAVON_BUILD_GUI)
  add_executable(drag_bench ${CMAKE_CURRENT_LIST_DIR}/drag_bench.cpp)
  target_link_libraries(drag_bench PRIVATE stavon_app benchmark::benchmark)
endif()
