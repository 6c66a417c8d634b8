# The compiler, its flags and the build types.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Kivo needs clang 19 or newer: g++ 12 miscompiles temporaries in co_await expressions. "
                        "Configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -gline-tables-only")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -gline-tables-only -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer \
     -D_GLIBCXX_ASSERTIONS")

add_compile_options(
    -pthread
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    # libstdc++ 12 uses a deprecated function inside std::stable_sort, and clang 19 blames the caller.
    -Wno-deprecated-declarations
    # The same seed must give the same save on every machine.
    -ffp-contract=off
    # Keep objects free of the checkout's location and age, so that ccache can share them.
    -fdebug-compilation-dir=. "SHELL:-Xclang -fno-pch-timestamp")

find_program(KIVO_MOLD mold)
if(KIVO_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(KIVO_CCACHE ccache)
if(KIVO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${KIVO_CCACHE}")
endif()
