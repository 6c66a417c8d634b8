# Third-party libraries. scripts/packages.txt names the Debian package of each.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)

foreach(module bullet freetype2 glesv2 harfbuzz-subset libmd librsvg-2.0 libsodium libzip muparser sdl2 SDL2_mixer sqlite3 stb zlib)
    pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
    # Some packages ask for feature macros of their own, which would clash with the precompiled header.
    set_target_properties(PkgConfig::${module} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endforeach()

find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
