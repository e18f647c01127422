# Every target of every build, third-party ones included, gets the floating
# point flags. The color arithmetic must be IEEE double per operation: SSE2
# instead of the x87 unit (whose 80-bit registers keep excess precision on
# i686) and no contraction of a*b+c into a fused multiply-add. Fast-math is
# never allowed. WebAssembly has no x87 unit and no SSE flags: its doubles are
# IEEE per operation already, and only the last two flags apply.
add_compile_options(-ffp-contract=off -fno-fast-math)
if(NOT EMSCRIPTEN)
  add_compile_options(-msse2 -mfpmath=sse)
endif()

# The sanitizer build (the native-sanitize preset): AddressSanitizer and
# UndefinedBehaviorSanitizer in every program, halting on the first report.
# The fuzz build is sanitized too, by flags of its own. What a sanitized
# program cannot do (link statically, run under valgrind) asks
# SKIN_SANITIZED, not the flags.
option(SKIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(SKIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
if(SKIN_SANITIZE OR SKIN_FUZZ)
  set(SKIN_SANITIZED ON)
else()
  set(SKIN_SANITIZED OFF)
endif()

# Builds that ask for something else (for instance a deliberate x87 build
# that shows why the flags matter) append here and come last.
if(SKIN_EXTRA_FLAGS)
  separate_arguments(_extra UNIX_COMMAND "${SKIN_EXTRA_FLAGS}")
  add_compile_options(${_extra})
endif()

# Warnings for the project's own code; targets link this in. With
# CMAKE_COMPILE_WARNING_AS_ERROR on (the presets turn it on when CI is set)
# every warning is an error.
add_library(skin_warnings INTERFACE)
target_compile_options(skin_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wshadow)

if(WIN32)
  # Each exe runs on its own: no libgcc, libstdc++ or winpthread DLL beside it.
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# A native program started once per job (skincolor-cli, and the baseline it
# is measured against) is linked statically, its C and C++ runtimes inside,
# as every Windows program carries its C++ runtime: loading and relocating
# shared libraries at each start costs more than generating a skin. Sanitizer
# builds keep the shared runtime: their own runtime intercepts some of its
# functions (a throw's __cxa_throw among them), and a copy linked into the
# program would bypass the interceptors.
function(skin_static_runtime target)
  if(NOT WIN32 AND NOT SKIN_SANITIZED)
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()

# Linked so, a native program is an executable at a fixed address, not a
# position-independent one: its code is compiled to match (-fno-pie). Then
# the linker keeps constant tables that hold addresses (the artwork's rows,
# the tables of virtual functions) with the other constants, rather than in
# a region of their own that the start makes read-only. And it keeps only
# the functions and data a program reaches, each in a section of its own.
# A run maps its program's pages as it first touches them, many at a time,
# and unmaps every one at its exit: the fewer pages the code and constants
# take, the less both cost. Every native program and test is compiled and
# linked alike.
if(NOT WIN32 AND NOT EMSCRIPTEN AND NOT SKIN_SANITIZED)
  add_compile_options(-fno-pie -ffunction-sections -fdata-sections)
  add_link_options(-no-pie -Wl,--gc-sections)
endif()

# The release archive's build: every function and datum in a section of its
# own, so that the linker drops what nothing reaches, and no symbols or debug
# information in the executables. The code generated is the same otherwise.
option(SKIN_RELEASE_LINK "Drop unreachable sections and strip the executables" OFF)
if(SKIN_RELEASE_LINK)
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections -s)
endif()
