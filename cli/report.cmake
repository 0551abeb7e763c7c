# The report command: a program of its own, stavon-report, that writes a beam file's
# calculation report as PDF or HTML through the window's own report code. stavon-cli report
# runs it from its own folder, so stavon-cli itself links no Qt library.
add_executable(stavon-report
  ${CMAKE_CURRENT_LIST_DIR}/reportmain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reportcommand.cpp
)
target_include_directories(stavon-report PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(stavon-report PRIVATE stavon_report)
target_compile_definitions(stavon-report PRIVATE STAVON_VERSION="${PROJECT_VERSION}")
# Building stavon-cli builds the program its report command runs.
add_dependencies(stavon-cli stavon-report)
install(TARGETS stavon-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
