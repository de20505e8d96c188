# vumli_add_test(NAME SOURCES src... LIBS lib... [GUI] [QT_MAIN] [SERIAL])
# One GoogleTest executable; its cases are listed for CTest at test time, so GUI cases
# are discovered under the same X server that runs them. GUI marks a test that needs the
# X server. QT_MAIN links a main() that holds one
# QApplication for the whole run (tests/support/gui_test_main.cpp). SERIAL tests drive real X input (focus, keys) and so run alone.
find_package(GTest REQUIRED)
include(GoogleTest)

function(vumli_add_test name)
  cmake_parse_arguments(T "GUI;QT_MAIN;SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_QT_MAIN)
    target_link_libraries(${name} PRIVATE ${T_LIBS} vumli_gui_test_main GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  # The paths reach a test both compiled in and in its environment. Everything else a GUI
  # test needs (DISPLAY, LIBGL_ALWAYS_SOFTWARE, ALSOFT_DRIVERS) comes from scripts/test.sh.
  target_compile_definitions(${name} PRIVATE
    VUMLI_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VUMLI_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(props ENVIRONMENT "VUMLI_SOURCE_DIR=${PROJECT_SOURCE_DIR}" TIMEOUT 300)
  if(T_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()
