# zz_module(NAME <target> [SHARED] [DEPS <targets>...] [TEST_DEPS <targets>...])
#
# One folder, one library: every *.cpp of the folder except *_test.cpp and main.cpp is
# compiled into <target>; every *_test.cpp goes into one GoogleTest executable
# <target>_tests, registered with CTest and run headless. Headers that only tests use
# (*_test_support.h, *_test_fixture.h, *_test_util.h) stay out of the library. New files
# are picked up without editing any CMakeLists.txt.
#
# Each call also records the folder and its dependencies, from which
# zz_write_module_map() writes the map that the include check reads.
# The owners of the two shared precompiled headers: cmake/pch.h for the libraries and
# cmake/pch_test.h (the same plus GoogleTest) for the test programs.
function(zz_shared_pch_targets)
  add_library(zz_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  target_link_libraries(zz_pch PRIVATE Qt6::Core)
  target_precompile_headers(zz_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
  if(ZEDEZAZ_TESTS)
    add_library(zz_pch_tests OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    target_include_directories(zz_pch_tests PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(zz_pch_tests PRIVATE Qt6::Core GTest::gtest GTest::gmock)
    target_precompile_headers(zz_pch_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_test.h)
  endif()
endfunction()

# One precompiled header for every library and one for every test program, each compiled
# once (by zz_pch and zz_pch_tests) and reused by the others.
function(zz_use_shared_pch target pch_target)
  target_precompile_headers(${target} REUSE_FROM ${pch_target})
endfunction()

# Compiles the sources of `target` a few at a time as one unit: most of each compilation is
# spent in the same Qt and GoogleTest headers. File-local names must then differ between
# the files of one folder. A test fixture in an anonymous namespace is no longer in the
# "main file" of its unit, which GCC would warn about.
function(zz_unity_build target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

function(zz_module)
  cmake_parse_arguments(ZZ "SHARED" "NAME" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB test_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test_support.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*_test_fixture.h ${CMAKE_CURRENT_SOURCE_DIR}/*_test_util.h)
  list(REMOVE_ITEM sources ${tests} ${test_headers} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  if(ZZ_SHARED)
    add_library(${ZZ_NAME} SHARED ${sources})
  else()
    add_library(${ZZ_NAME} STATIC ${sources})
  endif()
  target_include_directories(${ZZ_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ZZ_NAME} PUBLIC ${ZZ_DEPS} Qt6::Core)
  zz_use_shared_pch(${ZZ_NAME} zz_pch)
  zz_unity_build(${ZZ_NAME})
  if(ZEDEZAZ_TESTS AND tests)
    add_executable(${ZZ_NAME}_tests ${tests} ${test_headers})
    target_link_libraries(${ZZ_NAME}_tests PRIVATE ${ZZ_NAME} ${ZZ_TEST_DEPS} zz_testing GTest::gtest GTest::gmock)
    zz_use_shared_pch(${ZZ_NAME}_tests zz_pch_tests)
    zz_unity_build(${ZZ_NAME}_tests)
    add_test(NAME ${ZZ_NAME} COMMAND ${ZZ_NAME}_tests --gtest_brief=1)
    set_tests_properties(${ZZ_NAME} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
      TIMEOUT 600)
  endif()

  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY ZZ_MODULES ${ZZ_NAME})
  set_property(GLOBAL PROPERTY ZZ_DIR_${ZZ_NAME} ${dir})
  set_property(GLOBAL PROPERTY ZZ_DEPS_${ZZ_NAME} ${ZZ_DEPS})
  set_property(GLOBAL PROPERTY ZZ_TEST_DEPS_${ZZ_NAME} ${ZZ_TEST_DEPS})
endfunction()

# The folders of `targets` and of every module they depend on, directly or not.
function(zz_module_closure out_var)
  set(seen "")
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen)
      continue()
    endif()
    get_property(dir GLOBAL PROPERTY ZZ_DIR_${t})
    if(NOT DEFINED dir OR dir STREQUAL "")
      continue() # not one of ours (Qt, SQLite, GoogleTest)
    endif()
    list(APPEND seen ${t})
    get_property(deps GLOBAL PROPERTY ZZ_DEPS_${t})
    list(APPEND queue ${deps})
  endwhile()
  set(dirs "")
  foreach(t IN LISTS seen)
    get_property(dir GLOBAL PROPERTY ZZ_DIR_${t})
    list(APPEND dirs ${dir})
  endforeach()
  set(${out_var} ${dirs} PARENT_SCOPE)
endfunction()

# Writes <build>/module_map.txt, a line per module: its folder, the folders its library may
# include from, and the folders its tests may include from, separated by "|". Then
# registers the CTest check that holds every #include to that map, and a second one that
# plants a wrong include and must see the check fail.
function(zz_write_module_map)
  get_property(modules GLOBAL PROPERTY ZZ_MODULES)
  set(text "")
  foreach(m IN LISTS modules)
    get_property(dir GLOBAL PROPERTY ZZ_DIR_${m})
    zz_module_closure(lib_dirs ${m})
    get_property(test_deps GLOBAL PROPERTY ZZ_TEST_DEPS_${m})
    zz_module_closure(test_dirs ${m} ${test_deps} zz_testing)
    list(JOIN lib_dirs "," lib_dirs)
    list(JOIN test_dirs "," test_dirs)
    string(APPEND text "${dir}|${lib_dirs}|${test_dirs}\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/module_map.txt "${text}")
  if(ZEDEZAZ_TESTS)
    set(check ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DMAP=${PROJECT_BINARY_DIR}/module_map.txt
        -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
    add_test(NAME module_layout COMMAND ${check})
    add_test(NAME module_layout_catches_wrong_include COMMAND ${CMAKE_COMMAND}
             -DPLANT=platform/vb/variant.cpp:app/shell/error_show.h
             -DROOT=${PROJECT_SOURCE_DIR} -DMAP=${PROJECT_BINARY_DIR}/module_map.txt
             -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
    set_tests_properties(module_layout_catches_wrong_include PROPERTIES WILL_FAIL TRUE)
  endif()
endfunction()
