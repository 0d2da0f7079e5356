# Writes ${list_file}: one add_test per suite that `${exe} --gtest_list_tests`
# names, with ${scan_prefix} before the name and ${scan_properties} set on it.
execute_process(COMMAND "${exe}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${exe} --gtest_list_tests failed (${result}):\n${listing}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" listing "${listing}")
set(script "")
foreach(line ${listing})
  # A suite line is unindented and ends in '.', perhaps with a type comment.
  if(line MATCHES "^([^ #]+)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${scan_prefix}${suite}")
    string(APPEND script "add_test([==[${name}]==] [==[${exe}]==] [==[--gtest_filter=${suite}.*]==])\n"
           "set_tests_properties([==[${name}]==] PROPERTIES")
    foreach(value ${scan_properties})
      string(APPEND script " [==[${value}]==]")
    endforeach()
    string(APPEND script ")\n")
  endif()
endforeach()
file(WRITE "${list_file}" "${script}")
