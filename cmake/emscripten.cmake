# The web preset's toolchain: emscripten's own, found beside the emcc on the
# PATH (it lies in the same folder in Debian's package as in an emsdk
# install), and node, found on the PATH, running the built tests. Node's
# fetch stays off: the programs load their WebAssembly from disk.
find_program(SKIN_EMCC emcc REQUIRED)
get_filename_component(_skin_emcc "${SKIN_EMCC}" REALPATH)
get_filename_component(_skin_emscripten "${_skin_emcc}" DIRECTORY)
find_program(SKIN_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${SKIN_NODE};--no-experimental-fetch" CACHE STRING "Runs the built programs")

# A link runs emscripten's JavaScript tools under that node, which must find
# their modules (acorn): beside emscripten in an emsdk install, in the
# system's folder of node modules with Debian's package, where a node from
# elsewhere does not look by itself.
find_path(SKIN_EMSCRIPTEN_NODE_MODULES acorn/package.json
  PATHS ${_skin_emscripten}/node_modules /usr/share/nodejs /usr/lib/node_modules NO_DEFAULT_PATH)
if(SKIN_EMSCRIPTEN_NODE_MODULES)
  set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${SKIN_EMSCRIPTEN_NODE_MODULES})
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_C_LINKER_LAUNCHER})
endif()

include("${_skin_emscripten}/cmake/Modules/Platform/Emscripten.cmake")
