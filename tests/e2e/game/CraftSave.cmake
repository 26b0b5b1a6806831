# Saved games for the game's runs under Wine: craftsave writes them with the
# game's own writer (tests-bin/craftsave.exe in the Windows tree),
# tests/e2e/lib/corvane_e2e/savefile.py reads and alters them. Built and tested on both sides: natively the crafted
# games are also played to their end by the rules.
set(craft_dir "${CMAKE_CURRENT_LIST_DIR}")

add_library(corvane_crafted_game STATIC "${craft_dir}/CraftedGame.cpp")
target_link_libraries(corvane_crafted_game PUBLIC corvane_game_fakes)

add_executable(craftsave "${craft_dir}/CraftSave.cpp")
target_link_libraries(craftsave PRIVATE corvane_crafted_game)
if(WIN32)
    set_target_properties(craftsave PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CORVANE_TEST_DIR}")
endif()

corvane_test(NAME crafted_game_tests
    SOURCES "${craft_dir}/CraftedGameTests.cpp"
    LIBS corvane_crafted_game corvane_game_rules_test_support)

# savefile.py against craftsave's files and printed values (under Wine in the
# Windows tree, through the emulator).
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
    add_test(NAME savefile_tests
        COMMAND "${Python3_EXECUTABLE}" "${craft_dir}/../lib/test_savefile.py"
            ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:craftsave>")
    set_tests_properties(savefile_tests PROPERTIES TIMEOUT 180
        ENVIRONMENT "CORVANE_TEST_TIMEOUT=180;PYTHONPATH=${craft_dir}/../lib")
endif()
