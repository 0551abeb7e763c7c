# Finds Debian's Python 3 and pybind11 for the Python module (python/) and sets the option
# STAVON_BUILD_PYTHON, ON by default when both are there. The interpreter is named, not
# searched for: a python3 earlier on the PATH (a pyenv one, a virtual environment) would
# give a module for another interpreter and another ABI. -DSTAVON_PYTHON=/path chooses
# another one on purpose.
set(STAVON_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python interpreter the module is built for")
set(Python3_EXECUTABLE ${STAVON_PYTHON} CACHE FILEPATH "" FORCE)
set(stavon_python_default OFF)
if(EXISTS ${STAVON_PYTHON} AND NOT STAVON_SANITIZE)
  find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
  if(Python3_FOUND)
    find_package(pybind11 CONFIG QUIET)
  endif()
  if(Python3_FOUND AND pybind11_FOUND)
    set(stavon_python_default ON)
  endif()
endif()
# Sanitizer builds leave the module out by default: an interpreter that is not built with
# the sanitizers loads it only with their run-time libraries preloaded. With
# -DSTAVON_BUILD_PYTHON=ON they build it, and what runs the module (the stub writer, the
# tests) preloads them (STAVON_PYTHON_PRELOAD) and leaves the interpreter's own leaks unreported.
option(STAVON_BUILD_PYTHON "Build the Python module stavon (needs pybind11-dev and python3-dev)"
       ${stavon_python_default})
if(STAVON_BUILD_PYTHON AND NOT stavon_python_default)
  find_package(Python3 COMPONENTS Interpreter Development.Module REQUIRED)
  find_package(pybind11 CONFIG REQUIRED)
endif()
# Where `cmake --install` puts the module, below the prefix: Debian's folder for modules
# of every Python 3 version.
set(STAVON_PYTHON_INSTALL_DIR lib/python3/dist-packages CACHE STRING "Install folder of the Python module, below the prefix")

set(STAVON_PYTHON_ENVIRONMENT)
if(STAVON_BUILD_PYTHON AND STAVON_SANITIZE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so OUTPUT_VARIABLE asan OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so OUTPUT_VARIABLE ubsan OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(STAVON_PYTHON_ENVIRONMENT "LD_PRELOAD=${asan}:${ubsan}" "ASAN_OPTIONS=detect_leaks=0")
endif()
