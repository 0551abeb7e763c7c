# The generator of beam files for the whole-process measurements (scripts/measure.sh).
add_executable(make_beam_file ${CMAKE_CURRENT_LIST_DIR}/make_beam_file.cpp)
target_link_libraries(make_beam_file PRIVATE stavon_document)
