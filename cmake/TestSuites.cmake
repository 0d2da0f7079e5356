# kelvors_discover_suites(<target> ROOT <folder> [PREFIX <text>]
#                         PROPERTIES <name> <value>...): the GoogleTest suites
# of <target> as ctest entries of a few dozen cases each, one folder of the
# sources under ROOT at a time: `<target>.FOLDER` (`.N` for a folder's later
# entries) runs `<target> --gtest_filter=Suite.*:Other.*`. A process per
# group, not per case or suite: most of a short suite's time under the
# sanitizers was the process start. The list is read from the executable when
# ctest runs, after every rebuild.
set(KELVORS_SUITE_SCAN ${CMAKE_CURRENT_LIST_DIR}/TestSuitesScan.cmake)
# Cases per entry: enough that the process start is a small share, few enough
# that two cores stay busy to the end.
set(KELVORS_SUITE_CASES 100)

function(kelvors_discover_suites target)
  cmake_parse_arguments(ARG "" "PREFIX;ROOT" "PROPERTIES" ${ARGN})
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites)
  set(props)
  foreach(value ${ARG_PROPERTIES})
    string(APPEND props " [==[${value}]==]")
  endforeach()
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT
"set(exe [==[$<TARGET_FILE:${target}>]==])
set(list_file [==[${base}_tests.cmake]==])
if(EXISTS \"\${exe}\")
  if(NOT EXISTS \"\${list_file}\" OR \"\${exe}\" IS_NEWER_THAN \"\${list_file}\"
     OR [==[${KELVORS_SUITE_SCAN}]==] IS_NEWER_THAN \"\${list_file}\")
    set(scan_prefix [==[${ARG_PREFIX}]==])
    set(scan_name [==[${target}]==])
    set(scan_root [==[${ARG_ROOT}]==])
    set(scan_build [==[${CMAKE_BINARY_DIR}]==])
    set(scan_cases ${KELVORS_SUITE_CASES})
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
