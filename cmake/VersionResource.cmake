# The project's name for itself, as the licence and the version resources
# show it.
set(SKIN_PRODUCT_NAME "Corvane skin tools")
set(SKIN_COPYRIGHT "Copyright (c) 2026 The Corvane skin tools developers")

# skin_version_resource(TARGET DESCRIPTION ICON): gives a Windows program a
# VERSIONINFO resource with the project's version, its file name and the
# description that Explorer shows in its properties, its icon (a file of
# release/) and the manifest.
function(skin_version_resource target description icon)
  set(SKIN_ICON ${icon})
  get_target_property(_name ${target} OUTPUT_NAME)
  if(NOT _name)
    set(_name ${target})
  endif()
  set(SKIN_FILE_NAME ${_name}.exe)
  set(SKIN_INTERNAL_NAME ${_name})
  set(SKIN_FILE_DESCRIPTION "${description}")
  set(_rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${_rc} @ONLY)
  target_sources(${target} PRIVATE ${_rc})
endfunction()
