# The game: subsystems 3 to 16 call each other freely, so they form one
# library. The framework's main functions (framework/main) call into the game
# through the operations the game offers them, so they sit above it. The
# object factory (factory/) makes every class of the others and comes last.
set(KELVORS_GAME_FOLDERS metadata descriptors gamedata objects flow units buildings
    gui hud screens obstacles npcs environment scenarios factory)
list(TRANSFORM KELVORS_GAME_FOLDERS PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE game_dirs)
kelvors_layer(game ${game_dirs} LIBS framework engine framework_core platform)
kelvors_layer(framework_main ${CMAKE_SOURCE_DIR}/framework/main
              EXCLUDE ${CMAKE_SOURCE_DIR}/framework/main/entry LIBS game framework)
# The game in turn calls the framework's main functions (full-screen switch,
# cursor setter, typed words, quit flag): a cycle that static libraries allow.
target_link_libraries(game PUBLIC framework_main)
# The framework's resources ask the game for its navigation maps, which read
# the framework's terrain table: one more turn of the cycle.
target_link_libraries(framework PUBLIC game)
set_property(TARGET framework game framework_main PROPERTY LINK_INTERFACE_MULTIPLICITY 3)

# The program: the process entry over the framework's main functions.
add_executable(kelvors ${CMAKE_SOURCE_DIR}/framework/main/entry/WinMain.cpp)
target_link_libraries(kelvors PRIVATE framework_main game)
