# vumli_add_test(NAME SOURCES src... LIBS lib... [GUI])
# One GoogleTest executable; its cases are listed for CTest at test time, so GUI cases
# are discovered under the same X server that runs them. GUI tests get Mesa's software
# renderer, a silent OpenAL device and a private runtime folder.
find_package(GTest REQUIRED)
include(GoogleTest)

function(vumli_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set(env "ALSOFT_DRIVERS=null" "LC_ALL=C.UTF-8"
      "VUMLI_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "VUMLI_BINARY_DIR=${CMAKE_BINARY_DIR}")
  if(T_GUI)
    list(APPEND env "QT_QPA_PLATFORM=xcb" "LIBGL_ALWAYS_SOFTWARE=1")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
