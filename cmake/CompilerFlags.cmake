# Every target of every build gets these flags. The color arithmetic must be
# IEEE double per operation: SSE2 instead of the x87 unit (whose 80-bit
# registers keep excess precision on i686) and no contraction of a*b+c into
# a fused multiply-add. Fast-math is never allowed.
add_compile_options(-msse2 -mfpmath=sse -ffp-contract=off
                    -fno-fast-math
                    -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
if(SKIN_WERROR)
  add_compile_options(-Werror)
endif()

# Builds that ask for something else (for instance a deliberate x87 build
# that shows why the flags matter) append here and come last.
if(SKIN_EXTRA_FLAGS)
  separate_arguments(_extra UNIX_COMMAND "${SKIN_EXTRA_FLAGS}")
  add_compile_options(${_extra})
endif()

if(WIN32)
  # Each exe runs on its own: no libgcc or libstdc++ DLL beside it.
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()
