set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Thin archives only list their objects, so a one-file change copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "llvm-ar-19 qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "llvm-ar-19 qST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

add_compile_options(
  -Wall -Wextra -Wsuggest-override -Werror
  -Wno-overloaded-virtual          # screens add their own Open(...) and Setup(...) beside their bases'
  -Wno-missing-field-initializers  # designated initialisers leave the other fields at their defaults
  -Wno-deprecated-declarations     # libstdc++ 12's stable_sort uses a function that it deprecates itself
  -ffp-contract=off                # scores are float32 sums that must round the same everywhere
  -fmacro-backtrace-limit=1        # the field-list macros expand some eighty levels deep
  -gline-tables-only -ffunction-sections)
add_compile_definitions(GLM_FORCE_CTOR_INIT GTEST_HAS_PTHREAD=1 _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=lld-19 LINKER:--gc-sections LINKER:--as-needed)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

if(TUNORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The engine does the per-pixel and per-sample work. Game code is left unoptimised because it compiles twice as fast.
if(TUNORA_OPTIMIZE)
  set(ENGINE_OPTIMIZATION -O2)
  set(GAME_OPTIMIZATION -O2)
  # What the optimised program brings into memory: functions of the same machine code folded into one, where nothing
  # takes their address; relative relocations packed, as the loader reads all of them; the start's code kept together,
  # as are the functions that the compiler marks as run only at the start or seldom.
  set(START_CODE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/start_code.ld)
  add_link_options(LINKER:--icf=safe LINKER:-z,pack-relative-relocs LINKER:-z,keep-text-section-prefix
                   LINKER:-T,${START_CODE_SCRIPT})
else()
  set(ENGINE_OPTIMIZATION -O1)
  set(GAME_OPTIMIZATION -O0)
endif()
