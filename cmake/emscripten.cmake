# The web preset's toolchain: emscripten's own, found beside the emcc on the
# PATH (it lies in the same folder in Debian's package as in an emsdk
# install), and node, found on the PATH, running the built tests. Node's
# fetch stays off: the programs load their WebAssembly from disk.
find_program(SKIN_EMCC emcc REQUIRED)
get_filename_component(_skin_emcc "${SKIN_EMCC}" REALPATH)
get_filename_component(_skin_emscripten "${_skin_emcc}" DIRECTORY)
find_program(SKIN_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${SKIN_NODE};--no-experimental-fetch" CACHE STRING "Runs the built programs")
include("${_skin_emscripten}/cmake/Modules/Platform/Emscripten.cmake")
