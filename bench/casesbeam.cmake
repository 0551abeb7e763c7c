# The generator of the load-case benchmark beam (an envelope of 100 spans, file to JSON).
add_executable(make_cases_beam ${CMAKE_CURRENT_LIST_DIR}/make_cases_beam.cpp)
target_link_libraries(make_cases_beam PRIVATE stavon_document)
