# Build settings shared by every target, and the helpers that declare tests.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Wall -Wextra -Wno-unused-parameter)
endif()

if(CORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(CORVANE_FUZZ)
    # Every library carries the fuzzers' coverage and the sanitizers; only
    # the fuzz targets link libFuzzer's own main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(WIN32)
    # The product: one game folder holding the program, the drivers, the data
    # archive and the shared runtime DLLs.
    set(CORVANE_GAME_DIR "${CMAKE_BINARY_DIR}/game")
    set(CORVANE_TEST_DIR "${CMAKE_BINARY_DIR}/tests-bin")
    set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CORVANE_GAME_DIR}")
    set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CORVANE_GAME_DIR}")
    # Exceptions cross from the drivers into the program only when every
    # module shares one libgcc_s and one libstdc++: link them dynamically.
    add_link_options(-shared-libgcc)
    # No link time in the PE headers: the same commit links the same bytes,
    # so the release archive is reproducible.
    add_link_options(-Wl,--no-insert-timestamp)
    add_compile_definitions(WINVER=0x0500 _WIN32_WINNT=0x0500 DIRECTINPUT_VERSION=0x0500 DIRECTDRAW_VERSION=0x0600 DIRECT3D_VERSION=0x0600)

    set(CORVANE_RUNTIME_DLLS)
    foreach(dll libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            file(GLOB path /usr/lib/gcc/i686-w64-mingw32/*-posix/${dll} /usr/i686-w64-mingw32/lib/${dll})
            list(GET path 0 path)
        endif()
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "runtime DLL ${dll} not found")
        endif()
        list(APPEND CORVANE_RUNTIME_DLLS "${path}")
    endforeach()
    file(MAKE_DIRECTORY "${CORVANE_GAME_DIR}" "${CORVANE_TEST_DIR}")
    file(COPY ${CORVANE_RUNTIME_DLLS} DESTINATION "${CORVANE_GAME_DIR}")
    file(COPY ${CORVANE_RUNTIME_DLLS} DESTINATION "${CORVANE_TEST_DIR}")

    add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
    set(CORVANE_GTEST_MAIN gtest_main)
    set(CORVANE_GMOCK gmock)
else()
    find_package(GTest REQUIRED)
    set(CORVANE_GTEST_MAIN GTest::gtest_main)
    set(CORVANE_GMOCK GTest::gmock)
endif()

# corvane_include_paths(TARGET INTERFACE|PUBLIC|PRIVATE PATH...)
# Makes the named folders or files of the tree includable by their paths from
# the top ("platform/core/QVArchive.h"): for TARGET's own sources unless
# INTERFACE, and for whatever links TARGET unless PRIVATE. Nothing else of the
# tree becomes visible: the paths are links in an include root of the target's
# own in the build tree. One call per target and scope.
function(corvane_include_paths target scope)
    string(TOLOWER "${scope}" scope_name)
    set(root "${CMAKE_BINARY_DIR}/include/${target}-${scope_name}")
    get_property(taken GLOBAL PROPERTY CORVANE_INCLUDE_ROOTS)
    if("${root}" IN_LIST taken)
        message(FATAL_ERROR "corvane_include_paths: ${target} ${scope} given twice")
    endif()
    set_property(GLOBAL APPEND PROPERTY CORVANE_INCLUDE_ROOTS "${root}")
    # Made anew at each configure, so a path taken off the list is gone too.
    file(REMOVE_RECURSE "${root}")
    foreach(path IN LISTS ARGN)
        if(NOT EXISTS "${CMAKE_SOURCE_DIR}/${path}")
            message(FATAL_ERROR "corvane_include_paths: no ${path} in the tree")
        endif()
        get_filename_component(parent "${root}/${path}" DIRECTORY)
        file(MAKE_DIRECTORY "${parent}")
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${path}" "${root}/${path}" SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} "${root}")
endfunction()

# corvane_test(NAME name SOURCES ... LIBS ... [TIMEOUT seconds])
# A GoogleTest executable registered with CTest. On Windows it lands beside the
# runtime DLLs and runs under Wine through the cross-compiling emulator.
function(corvane_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    # Five minutes: the sanitized suites take seconds on a quiet machine but
    # took up to four minutes on one busy with Wine runs.
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} corvane_test_tree ${CORVANE_GTEST_MAIN} ${CORVANE_GMOCK})
    if(WIN32)
        set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CORVANE_TEST_DIR}")
    endif()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "CORVANE_TEST_TIMEOUT=${T_TIMEOUT}")
endfunction()

# Real-world files written by others (BMP Suite images, 3DS models), kept in
# the tree so that tests run the same on every machine.
set(CORVANE_TESTDATA_DIR "${CMAKE_SOURCE_DIR}/tests/data/external")
