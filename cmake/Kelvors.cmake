# Shared build settings and helpers for every target of the project.

# kelvors_base: what every target takes (warnings, the include root, the
# linker); kelvors_options adds the build's checks: sanitizers and debug
# information.
add_library(kelvors_base INTERFACE)
target_compile_options(kelvors_base INTERFACE -Wall -Wextra -Wno-unused-parameter)
# Every target takes these options, so warnings fail any build in CI (CI=true
# in the environment, as CI services and .ci/run set it) or when asked; on a
# user's machine a newer compiler's new warnings only warn.
if(KELVORS_WERROR OR "$ENV{CI}" STREQUAL "true")
  target_compile_options(kelvors_base INTERFACE -Werror)
endif()
target_include_directories(kelvors_base INTERFACE ${CMAKE_SOURCE_DIR})
# Large debug executables link several times faster with lld.
find_program(KELVORS_LLD ld.lld)
if(KELVORS_LLD)
  target_link_options(kelvors_base INTERFACE -fuse-ld=lld)
endif()

add_library(kelvors_checks INTERFACE)
add_library(kelvors_options INTERFACE)
target_link_libraries(kelvors_options INTERFACE kelvors_base kelvors_checks)
if(KELVORS_SANITIZE)
  target_compile_options(kelvors_checks INTERFACE -fsanitize=address,undefined
                         -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(kelvors_checks INTERFACE -fsanitize=address,undefined)
endif()
# Sanitizer reports need file and line, not the variables: line tables keep
# the objects small and the links short.
if(KELVORS_SANITIZE OR KELVORS_TSAN OR KELVORS_FUZZ)
  target_compile_options(kelvors_checks INTERFACE -g1)
endif()
# The fuzz build: every library carries libFuzzer's coverage hooks and both
# sanitizers; only the targets in fuzz/ link libFuzzer's driver.
if(KELVORS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KELVORS_FUZZ needs Clang (CXX=clang++ CC=clang)")
  endif()
  target_compile_options(kelvors_checks INTERFACE -O1
                         -fsanitize=fuzzer-no-link,address,undefined
                         -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(kelvors_checks INTERFACE -fsanitize=address,undefined)
endif()
if(KELVORS_TSAN)
  target_compile_options(kelvors_checks INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(kelvors_checks INTERFACE -fsanitize=thread)
endif()

# kelvors_sources(<var> <folder>... [EXCLUDE <folder>...]): every .cpp/.c below the
# folders, picked up again whenever a file is added, so adding a source never
# needs a CMake edit.
function(kelvors_sources var)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  set(globs)
  foreach(dir ${ARG_UNPARSED_ARGUMENTS})
    list(APPEND globs ${dir}/*.cpp ${dir}/*.c)
  endforeach()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${globs})
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER found EXCLUDE REGEX "^${dir}/")
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# kelvors_unity(<target> <batch> <sources>...): with KELVORS_UNITY, the sources
# compile in units of one folder each, split evenly into units of at most
# <batch> sources when <batch> is not 0: most of a unit's time is spent on the
# headers and inline code it shares with its neighbours.
function(kelvors_unity target batch)
  if(NOT KELVORS_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A source's own file-local types only look like a header's to GCC once
  # the unit includes the source.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  set(folders)
  foreach(src ${ARGN})
    get_filename_component(folder ${src} DIRECTORY)
    string(MD5 key ${folder})
    list(APPEND folders ${key})
    list(APPEND in_${key} ${src})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(key ${folders})
    list(LENGTH in_${key} count)
    set(units 1)
    if(batch GREATER 0)
      math(EXPR units "(${count} + ${batch} - 1) / ${batch}")
    endif()
    set(index 0)
    foreach(src ${in_${key}})
      get_filename_component(folder ${src} DIRECTORY)
      math(EXPR unit "${index} * ${units} / ${count}")
      set(group ${folder})
      if(units GREATER 1)
        set(group ${folder}_${unit})
      endif()
      set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP
                                                                           ${group})
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
endfunction()

# kelvors_optimise_checked(<target>): the sanitized test build spends most of
# its time in the game's own code and the level player that steps it: at -O2
# a replay runs about a third faster than at -O1 and the build takes no
# longer; the sanitizers stay on and the line tables still name each frame.
function(kelvors_optimise_checked target)
  if(KELVORS_SANITIZE)
    target_compile_options(${target} PRIVATE -O2)
    set_property(GLOBAL APPEND PROPERTY KELVORS_OPTIMISED_CHECKED ${target})
  endif()
endfunction()

# kelvors_link_optimised_first(<program>): the linker keeps the first copy of
# an inline function it meets, and a test program's own objects, unoptimised,
# come first: the libraries' hot code then called their slow copies of the
# handle and cast helpers. The optimised libraries the program links are
# loaded whole ahead of its objects, so that their copies are kept; a level
# played by the tests runs about a fifth faster.
function(kelvors_link_optimised_first program)
  get_property(optimised GLOBAL PROPERTY KELVORS_OPTIMISED_CHECKED)
  get_target_property(pending ${program} LINK_LIBRARIES)
  set(seen)
  while(pending)
    list(POP_FRONT pending lib)
    if(NOT TARGET ${lib} OR lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
    if(deps)
      list(APPEND pending ${deps})
    endif()
  endwhile()
  set(archives)
  foreach(lib ${seen})
    if(lib IN_LIST optimised)
      string(APPEND archives " $<TARGET_FILE:${lib}>")
    endif()
  endforeach()
  if(archives)
    target_link_options(${program} PRIVATE
                        "SHELL:-Wl,--whole-archive${archives} -Wl,--no-whole-archive")
  endif()
endfunction()

# kelvors_layer(<target> <folder>... [EXCLUDE <folder>...] [LIBS <deps>...]):
# the static library of one layer; an interface library while it has no code,
# so that every layer can be linked from the start.
function(kelvors_layer target)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
  kelvors_sources(srcs ${ARG_UNPARSED_ARGUMENTS} EXCLUDE ${ARG_EXCLUDE})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_link_libraries(${target} PUBLIC kelvors_options ${ARG_LIBS})
    # One unit per folder: a new source meets only its own folder's names.
    kelvors_unity(${target} 0 ${srcs})
    kelvors_optimise_checked(${target})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE kelvors_options ${ARG_LIBS})
  endif()
endfunction()
