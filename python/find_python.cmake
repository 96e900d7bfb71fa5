# Finds what the Python module builds on: Debian's interpreter with its NumPy,
# and pybind11. Sets ORVANTA_PYTHON_FOUND.
#
# A python3 that comes first on PATH (a pyenv shim, a virtual environment) may
# lack Debian's NumPy and pybind11: unless Python3_EXECUTABLE is given, the
# interpreter is the one in the system's own program folders.
if(NOT Python3_EXECUTABLE)
  find_program(ORVANTA_SYSTEM_PYTHON3 NAMES python3
               NO_PACKAGE_ROOT_PATH NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH
               NO_SYSTEM_ENVIRONMENT_PATH NO_CMAKE_INSTALL_PREFIX)
  if(ORVANTA_SYSTEM_PYTHON3)
    set(Python3_EXECUTABLE "${ORVANTA_SYSTEM_PYTHON3}" CACHE FILEPATH
        "The interpreter the Python module is built for and tested with")
  endif()
endif()
find_package(Python3 COMPONENTS Interpreter Development.Module NumPy)
set(ORVANTA_PYTHON_FOUND OFF)
if(Python3_FOUND)
  # pybind11 takes the interpreter found above.
  find_package(pybind11 CONFIG)
  if(pybind11_FOUND)
    set(ORVANTA_PYTHON_FOUND ON)
  endif()
endif()
if(NOT ORVANTA_PYTHON_FOUND)
  message(STATUS "The Python module is left out: it needs Python 3 with NumPy and pybind11 "
                 "(scripts/install-deps installs them)")
endif()
