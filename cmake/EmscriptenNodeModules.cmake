# A link of the WebAssembly build runs emscripten's JavaScript tools under
# node, which must find their modules (acorn): beside emscripten in an emsdk
# install, in the system's folder of node modules with Debian's package,
# where a node from elsewhere does not look by itself. Each link is told
# where they are.
get_filename_component(_compiler "${CMAKE_CXX_COMPILER}" REALPATH)
get_filename_component(_emscripten "${_compiler}" DIRECTORY)
find_path(SKIN_EMSCRIPTEN_NODE_MODULES acorn/package.json
  PATHS ${_emscripten}/node_modules /usr/share/nodejs /usr/lib/node_modules NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(SKIN_EMSCRIPTEN_NODE_MODULES)
  set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${SKIN_EMSCRIPTEN_NODE_MODULES})
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_C_LINKER_LAUNCHER})
endif()
