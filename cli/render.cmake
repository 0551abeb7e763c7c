# The render command of stavon-cli: draws a beam file's picture as PNG, PDF or SVG through
# the beam window's own drawing code.
target_sources(stavon-cli PRIVATE ${CMAKE_CURRENT_LIST_DIR}/rendercommand.cpp)
target_link_libraries(stavon-cli PRIVATE stavon_view)
