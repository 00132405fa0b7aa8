# Precompiled engine headers: world.h alone expands to about 98,000 lines, read by most files.
# They are compiled once, in houndfall_pch, and every library and test binary reuses the result.
option(HOUNDFALL_PCH "Precompile the engine's common headers" ON)

# Only engine/core headers (every folder may include them) and the standard ones they bring.
# Named as the sources include them, not by absolute path: the generated header is then the same
# in every checkout, so the compiler cache shares the precompiled result between checkouts.
set(HOUNDFALL_PCH_HEADERS
  <algorithm> <cmath> <functional> <memory> <optional> <string> <string_view> <unordered_map> <vector>
  [["engine/core/world.h"]] [["engine/core/log.h"]] [["engine/core/layers.h"]] [["engine/core/resources.h"]])

if(HOUNDFALL_PCH)
  # A precompiled header is used only where the macros it tested are alike; SDL's flags define
  # _REENTRANT (which glibc's headers test), so every file gets it, as the SDL folders do already.
  add_compile_definitions(_REENTRANT)
  set(pch_source "${CMAKE_BINARY_DIR}/houndfall_pch.cpp")
  if(NOT EXISTS "${pch_source}")
    file(WRITE "${pch_source}" "// Holds the precompiled engine headers; compiles to nothing.\n")
  endif()
  add_library(houndfall_pch OBJECT "${pch_source}")
  target_include_directories(houndfall_pch PRIVATE "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(houndfall_pch PRIVATE glm::glm fmt::fmt)
  target_precompile_headers(houndfall_pch PRIVATE ${HOUNDFALL_PCH_HEADERS})
endif()

# houndfall_use_pch(target [TESTS]): the target's files begin with the precompiled headers.
# GCC 12 then reports std::string copies in test tables as out of bounds (the false warning of
# GCC bug 105329 that -Wno-restrict silences, no longer hidden inside the system header), so test
# binaries leave -Warray-bounds and the -Wstringop ones off.
function(houndfall_use_pch target)
  if(TARGET houndfall_pch)
    target_precompile_headers(${target} REUSE_FROM houndfall_pch)
    if(ARGN STREQUAL "TESTS" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
    endif()
  endif()
endfunction()
