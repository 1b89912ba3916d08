# Every folder of the engine and the game is one OBJECT library, so that
# classes which only register themselves are never dropped by the linker.
# Executables link the whole list (KORVATH_MODULES) directly, because CMake
# passes object files on only to targets that link an object library directly.

set(KORVATH_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# korvath_module(NAME name DIR path [DEPS target...])
#   Builds every .cpp below DIR into the object library NAME.
function(korvath_module)
    cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    add_library(${ARG_NAME} OBJECT ${sources})
    target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${ARG_NAME} PRIVATE ${KORVATH_WARNINGS})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
    korvath_use_pch(${ARG_NAME})
    set_property(GLOBAL APPEND PROPERTY KORVATH_MODULES ${ARG_NAME})
endfunction()

# The precompiled header halves compile times; clang tools cannot read it,
# so it is switched off for them with -DKORVATH_PCH=OFF.
option(KORVATH_PCH "Use the precompiled header" ON)
function(korvath_use_pch target)
    if(NOT KORVATH_PCH)
        return()
    endif()
    if(TARGET korvath_pch)
        target_precompile_headers(${target} REUSE_FROM korvath_pch)
    endif()
endfunction()

# Links every module (and their libraries) into an executable. With
# KORVATH_SHARED_MODULES the modules are linked once, into one shared library
# that every executable loads: the sanitizer build's objects are four times
# the size, and forty executables each holding all of them filled 8 GB.
option(KORVATH_SHARED_MODULES "Link the modules once, into a shared library" OFF)
if(KORVATH_SHARED_MODULES)
    # One flag for the library and the executables alike, as they share the
    # precompiled header.
    add_compile_options(-fPIC)
endif()
function(korvath_link_all target)
    get_property(modules GLOBAL PROPERTY KORVATH_MODULES)
    if(NOT KORVATH_SHARED_MODULES)
        target_link_libraries(${target} PRIVATE ${modules})
        return()
    endif()
    if(NOT TARGET korvath_modules)
        add_library(korvath_modules SHARED)
        target_link_libraries(korvath_modules PUBLIC ${modules})
        set_target_properties(korvath_modules PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    endif()
    target_link_libraries(${target} PRIVATE korvath_modules)
endfunction()

# The shared precompiled header (standard library, glm, fmt).
add_library(korvath_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(korvath_pch PUBLIC glm::glm fmt::fmt)
target_compile_options(korvath_pch PRIVATE ${KORVATH_WARNINGS})
if(KORVATH_PCH)
    target_precompile_headers(korvath_pch PUBLIC ${PROJECT_SOURCE_DIR}/cmake/pch.h)
endif()

# korvath_test_folder(DIR): one GoogleTest executable for the .cpp files of a
# test folder, labelled with the folder's name and those of its parents.
function(korvath_test_folder dir)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${dir})
    string(REPLACE "/" "_" name "test_${rel}")
    string(REPLACE "/" ";" labels "${rel}")
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${KORVATH_WARNINGS})
    korvath_link_all(${name})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock korvath_test_support)
    korvath_use_pch(${name})
    gtest_discover_tests(${name} PROPERTIES LABELS "${labels}" DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
