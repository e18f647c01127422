# The fuzz targets of fuzz/targets.txt: their names in SKIN_FUZZ_TARGETS,
# and the library each one links in SKIN_FUZZ_LIBRARY_<name>.
set(_list ${CMAKE_CURRENT_LIST_DIR}/targets.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_list})
file(STRINGS ${_list} _lines REGEX "^[^#]")
set(SKIN_FUZZ_TARGETS)
foreach(_line IN LISTS _lines)
  separate_arguments(_fields UNIX_COMMAND "${_line}")
  list(GET _fields 0 _name)
  list(GET _fields 1 _library)
  list(APPEND SKIN_FUZZ_TARGETS ${_name})
  set(SKIN_FUZZ_LIBRARY_${_name} ${_library})
endforeach()
