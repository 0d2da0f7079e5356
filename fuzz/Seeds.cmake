# kelvors_fuzz_seeds(<game folder> [<content target>]): the target fuzz_seeds,
# which fills seeds/NAME in this build with every fuzz target's seed corpus:
# the demo content sorted by reader, plus what the content tools do not make
# (binary XmlBin forms, a pack, JPEG, animated cursors, sprite descriptions).
# The fuzz build makes its own, or takes the ones the test build made.
function(kelvors_fuzz_seeds game)
  add_executable(fuzz-seeds EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/fuzz/seeds/MakeSeeds.cpp)
  target_link_libraries(fuzz-seeds PRIVATE kelvors_datatool_lib kelvors_anim_writer framework
                        engine PkgConfig::MINIZIP JPEG::JPEG)
  set(stamp ${CMAKE_BINARY_DIR}/seeds/.made)
  add_custom_command(OUTPUT ${stamp}
    COMMAND fuzz-seeds ${game} ${CMAKE_BINARY_DIR}/seeds
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS fuzz-seeds ${ARGN}
    COMMENT "Fuzz seed corpora" VERBATIM)
  add_custom_target(fuzz_seeds DEPENDS ${stamp})
endfunction()
