# Shared build settings and helpers for every target of the project.

add_library(kelvors_options INTERFACE)
target_compile_options(kelvors_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(KELVORS_WERROR)
  target_compile_options(kelvors_options INTERFACE -Werror)
endif()
if(KELVORS_SANITIZE)
  target_compile_options(kelvors_options INTERFACE -fsanitize=address,undefined
                         -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(kelvors_options INTERFACE -fsanitize=address,undefined)
endif()
if(KELVORS_TSAN)
  target_compile_options(kelvors_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(kelvors_options INTERFACE -fsanitize=thread)
endif()
target_include_directories(kelvors_options INTERFACE ${CMAKE_SOURCE_DIR})

# kelvors_sources(<var> <folder>...): every .cpp/.c below the folders, picked up
# again whenever a file is added, so adding a source never needs a CMake edit.
function(kelvors_sources var)
  set(globs)
  foreach(dir ${ARGN})
    list(APPEND globs ${dir}/*.cpp ${dir}/*.c)
  endforeach()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${globs})
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# kelvors_layer(<target> <folder> LIBS <deps>...): a static library of one layer.
function(kelvors_layer target folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  kelvors_sources(srcs ${folder})
  if(NOT srcs)
    return()
  endif()
  add_library(${target} STATIC ${srcs})
  target_link_libraries(${target} PUBLIC kelvors_options ${ARG_LIBS})
endfunction()
