if(STAVON_BUILD_GUI)
  add_executable(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
  target_link_libraries(startup_bench PRIVATE stavon_app benchmark::benchmark)
  target_compile_definitions(startup_bench PRIVATE
    STAVON_EXAMPLE_FILE="${PROJECT_SOURCE_DIR}/examples/example.stv")
endif()
