# Every library comes from Debian 12's packages; ./play.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
pkg_check_modules(YAML REQUIRED IMPORTED_TARGET yaml-0.1)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
# SDL's flags carry -D_REENTRANT, which glibc does not need and which makes the
# precompiled header unusable in every target that links SDL.
get_target_property(sdl2_options PkgConfig::SDL2 INTERFACE_COMPILE_OPTIONS)
if(sdl2_options)
    list(REMOVE_ITEM sdl2_options -D_REENTRANT)
    set_target_properties(PkgConfig::SDL2 PROPERTIES INTERFACE_COMPILE_OPTIONS "${sdl2_options}")
endif()
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
find_package(TinyGLTF CONFIG REQUIRED)
# Recast and Detour ship neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(korvath_recast INTERFACE)
target_include_directories(korvath_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(library Recast Detour DetourCrowd DetourTileCache)
    find_library(RECAST_${library}_LIBRARY ${library} REQUIRED)
    target_link_libraries(korvath_recast INTERFACE ${RECAST_${library}_LIBRARY})
endforeach()
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
if(NOT TARGET PkgConfig::STB)
    pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
endif()
pkg_check_modules(LIBAV REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# glm's vectors start at zero and its rotations at identity instead of holding
# garbage. Set on the imported target, so every file that sees glm (the
# precompiled header too) agrees on it.
set_property(TARGET glm::glm APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS GLM_FORCE_CTOR_INIT)
