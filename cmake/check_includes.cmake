# Holds every #include of the tree to the module map that zz_write_module_map() wrote: a
# file may include headers of its own folder and of the modules its target depends on
# (a test file also those of its test dependencies and of testing/). Fails listing each
# include that points against the direction.
#
#   cmake -DROOT=<source> -DMAP=<build>/module_map.txt [-DPLANT=file:header] -P check_includes.cmake
#
# PLANT adds one include to one file as if it were written there, so that a test can show
# that a wrong include is caught without touching the tree.
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${MAP} lines)
set(module_dirs "")
foreach(line IN LISTS lines)
  string(REPLACE "|" ";" parts "${line}")
  list(GET parts 0 dir)
  list(GET parts 1 lib)
  list(GET parts 2 tst)
  string(REPLACE "," ";" lib "${lib}")
  string(REPLACE "," ";" tst "${tst}")
  list(APPEND module_dirs ${dir})
  string(MAKE_C_IDENTIFIER "${dir}" key)
  set(lib_${key} ${lib})
  set(test_${key} ${tst})
endforeach()

set(planted_file "")
if(PLANT)
  string(REPLACE ":" ";" plant "${PLANT}")
  list(GET plant 0 planted_file)
  list(GET plant 1 planted_header)
endif()

set(errors "")
foreach(dir IN LISTS module_dirs)
  string(MAKE_C_IDENTIFIER "${dir}" key)
  file(GLOB files RELATIVE ${ROOT} ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
  foreach(f IN LISTS files)
    if(f MATCHES "_test\\.cpp$|_test_support\\.h$|_test_fixture\\.h$|_test_util\\.h$")
      set(allowed ${test_${key}})
    else()
      set(allowed ${lib_${key}})
    endif()
    file(STRINGS ${ROOT}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    if(f STREQUAL planted_file)
      list(APPEND includes "#include \"${planted_header}\"")
    endif()
    foreach(inc IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${inc}")
      get_filename_component(hdir "${header}" DIRECTORY)
      if(hdir IN_LIST module_dirs AND NOT hdir IN_LIST allowed)
        list(APPEND errors "${f}: includes ${header}, but ${dir} does not depend on ${hdir}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(errors)
  list(JOIN errors "\n  " text)
  message(FATAL_ERROR "Includes against the module direction:\n  ${text}")
endif()
list(LENGTH module_dirs n)
message(STATUS "Includes follow the module direction in ${n} modules")
