# zz_module(NAME <target> [SHARED] [DEPS <targets>...] [TEST_DEPS <targets>...])
#
# One folder, one library: every *.cpp of the folder except *_test.cpp and main.cpp is
# compiled into <target>; every *_test.cpp goes into one GoogleTest executable
# <target>_tests, registered with CTest and run headless. New files are picked up
# without editing any CMakeLists.txt.
function(zz_module)
  cmake_parse_arguments(ZZ "SHARED" "NAME" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(REMOVE_ITEM sources ${tests} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  if(ZZ_SHARED)
    add_library(${ZZ_NAME} SHARED ${sources})
  else()
    add_library(${ZZ_NAME} STATIC ${sources})
  endif()
  target_include_directories(${ZZ_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ZZ_NAME} PUBLIC ${ZZ_DEPS} Qt6::Core)
  target_precompile_headers(${ZZ_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
  if(ZEDEZAZ_TESTS AND tests)
    add_executable(${ZZ_NAME}_tests ${tests})
    target_link_libraries(${ZZ_NAME}_tests PRIVATE ${ZZ_NAME} ${ZZ_TEST_DEPS} zz_testing GTest::gtest GTest::gmock)
    target_precompile_headers(${ZZ_NAME}_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_test.h)
    add_test(NAME ${ZZ_NAME} COMMAND ${ZZ_NAME}_tests --gtest_brief=1)
    set_tests_properties(${ZZ_NAME} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
      TIMEOUT 600)
  endif()
endfunction()
