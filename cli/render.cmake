# The render command: a program of its own, stavon-render, that draws a beam file's picture as
# PNG, PDF or SVG through the beam window's own drawing code. stavon-cli render runs it from
# its own folder, so stavon-cli itself links no Qt library.
add_executable(stavon-render
  ${CMAKE_CURRENT_LIST_DIR}/rendermain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rendercommand.cpp
)
target_include_directories(stavon-render PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(stavon-render PRIVATE stavon_view)
# Building stavon-cli builds the program its render command runs.
add_dependencies(stavon-cli stavon-render)
include(GNUInstallDirs)
install(TARGETS stavon-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
