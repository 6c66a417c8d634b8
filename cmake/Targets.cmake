# How Kivo's libraries and programs are declared. Sources are found by folder.

# One precompiled header serves every target, so all of them compile with the same flags.
add_compile_definitions(GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT FMT_SHARED)
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/precompiled.cpp" CONTENT "")
add_library(kivo_precompiled OBJECT "${CMAKE_BINARY_DIR}/precompiled.cpp")
target_precompile_headers(kivo_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <sstream> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# The precompiled header names its own folder, so it is never cached. ccache hashes the .sum file in its place, which
# lets checkouts share their objects.
set_target_properties(kivo_precompiled PROPERTIES CXX_COMPILER_LAUNCHER "")
set(precompiled_file CMakeFiles/kivo_precompiled.dir/cmake_pch.hxx.pch)
if(CMAKE_GENERATOR STREQUAL "Ninja")
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang ${precompiled_file})
endif()
get_target_property(precompiled_headers kivo_precompiled PRECOMPILE_HEADERS)
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/${precompiled_file}.sum"
     CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_BUILD_TYPE} ${precompiled_headers}")

function(kivo_find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# kivo_library(NAME FOLDER [USES libraries...] [PRIVATE libraries...])
# Everything in FOLDER but main.cpp. It may include the headers of what it USES, and of what those use.
function(kivo_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PRIVATE")
    kivo_find_sources(sources ${folder})
    add_library(${name} STATIC ${sources} "${CMAKE_BINARY_DIR}/precompiled.cpp")
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM kivo_precompiled)
endfunction()

# kivo_program(NAME SOURCES files... USES libraries...)
function(kivo_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM kivo_precompiled)
endfunction()
