if(STAVON_BUILD_GUI)
  add_executable(repaint_bench ${CMAKE_CURRENT_LIST_DIR}/repaint_bench.cpp)
  target_link_libraries(repaint_bench PRIVATE stavon_view benchmark::benchmark)
endif()
