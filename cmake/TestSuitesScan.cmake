# Writes ${list_file}: the suites that `${exe} --gtest_list_tests` names, in
# groups by the folder (under ${scan_root}) of their first case's source and
# of at most ${scan_cases} cases, in the program's order. Each group is one
# add_test running `${exe} --gtest_filter=Suite.*:Other.*`, named
# ${scan_prefix}${scan_name}, then .FOLDER for a sub-folder and .N for a
# folder's later groups, with ${scan_properties} and a cost of its case count
# set on it (ctest starts the costlier first). An instantiation of a
# parameterised suite (First/Suite) is an entry of its own, FOLDER.First/Suite.
# Read by ctest, which sets no policies of its own.
cmake_policy(PUSH)
cmake_policy(VERSION 3.20)
set(json "${list_file}.json")
execute_process(COMMAND "${exe}" --gtest_list_tests "--gtest_output=json:${json}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${exe} --gtest_list_tests failed (${result}):\n${listing}")
endif()
file(READ "${json}" text)
file(REMOVE "${json}")
# Brackets and semicolons would bend CMake's list splitting; no name needs them.
string(REGEX REPLACE "[][;]" "" text "${text}")
string(REPLACE "\\/" "/" text "${text}")
string(REPLACE "\n" ";" text "${text}")

function(add_group name filter cases)
  string(APPEND script "add_test([==[${name}]==] [==[${exe}]==] [==[--gtest_filter=${filter}]==])\n"
         "set_tests_properties([==[${name}]==] PROPERTIES COST ${cases}")
  foreach(value ${scan_properties})
    string(APPEND script " [==[${value}]==]")
  endforeach()
  string(APPEND script ")\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

# The script of the entries; a function's own scope, since ctest reads every
# program's list in one.
function(scan_suites)
  set(script "")
  # A suite's lines: its name and case count (six spaces in), then its cases'
  # names and files (ten). Each folder keeps its suites as SUITE=CASES.
  set(folders "")
  set(suite "")
  foreach(line IN LISTS text)
    if(line MATCHES "^      \"name\": \"(.+)\",$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^      \"tests\": ([0-9]+),$")
      set(suite_cases ${CMAKE_MATCH_1})
    elseif(suite AND line MATCHES "^          \"file\": \"(.+)\",$")
      # A compiler cache with a base folder names sources from the build folder.
      get_filename_component(folder "${CMAKE_MATCH_1}" DIRECTORY)
      get_filename_component(folder "${folder}" ABSOLUTE BASE_DIR "${scan_build}")
      file(RELATIVE_PATH folder "${scan_root}" "${folder}")
      # ".FOLDER", or "." for the root, which an empty list item could not hold.
      string(REGEX REPLACE "/.*" "" folder ".${folder}")
      if(NOT "${folder}" IN_LIST folders)
        list(APPEND folders "${folder}")
      endif()
      list(APPEND "suites${folder}" "${suite}=${suite_cases}")
      set(suite "")
    endif()
  endforeach()

  foreach(folder IN LISTS folders)
    string(REGEX REPLACE "^[.]$" "" suffix "${folder}")
    set(name "${scan_prefix}${scan_name}${suffix}")
    set(part 1)
    set(filter "")
    set(cases 0)
    foreach(entry IN LISTS "suites${folder}")
      string(REGEX MATCH "^(.*)=([0-9]+)$" entry "${entry}")
      set(suite "${CMAKE_MATCH_1}")
      set(count ${CMAKE_MATCH_2})
      # An instantiation of a parameterised suite is how a program splits a
      # long list of heavy cases to run side by side: it keeps an entry.
      if(suite MATCHES "/")
        add_group("${scan_prefix}${scan_name}${suffix}.${suite}" "${suite}.*" ${count})
        continue()
      endif()
      math(EXPR total "${cases} + ${count}")
      if(filter AND total GREATER scan_cases)
        add_group("${name}" "${filter}" ${cases})
        math(EXPR part "${part} + 1")
        set(name "${scan_prefix}${scan_name}${suffix}.${part}")
        set(filter "")
        set(cases 0)
      endif()
      if(filter)
        string(APPEND filter ":")
      endif()
      string(APPEND filter "${suite}.*")
      math(EXPR cases "${cases} + ${count}")
    endforeach()
    if(filter)
      add_group("${name}" "${filter}" ${cases})
    endif()
  endforeach()
  set(script "${script}" PARENT_SCOPE)
endfunction()

scan_suites()
file(WRITE "${list_file}" "${script}")
cmake_policy(POP)
