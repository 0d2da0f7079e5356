# kelvors_discover_suites(<target> PROPERTIES <name> <value>...): one ctest
# entry per GoogleTest suite of <target>, named after the suite and running
# `<target> --gtest_filter=Suite.*`. A process per suite, not per case: most
# of a case's time under the sanitizers was the process start. The list is
# read from the executable when ctest runs, after every rebuild.
set(KELVORS_SUITE_SCAN ${CMAKE_CURRENT_LIST_DIR}/TestSuitesScan.cmake)

function(kelvors_discover_suites target)
  cmake_parse_arguments(ARG "" "PREFIX" "PROPERTIES" ${ARGN})
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites)
  set(props)
  foreach(value ${ARG_PROPERTIES})
    string(APPEND props " [==[${value}]==]")
  endforeach()
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT
"set(exe [==[$<TARGET_FILE:${target}>]==])
set(list_file [==[${base}_tests.cmake]==])
if(EXISTS \"\${exe}\")
  if(NOT EXISTS \"\${list_file}\" OR \"\${exe}\" IS_NEWER_THAN \"\${list_file}\")
    set(scan_prefix [==[${ARG_PREFIX}]==])
    set(scan_properties ${props})
    include([==[${KELVORS_SUITE_SCAN}]==])
  endif()
  include(\"\${list_file}\")
else()
  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()
