# vumli_add_test(NAME SOURCES src... LIBS lib... [GUI] [QT_MAIN] [SERIAL])
# One GoogleTest executable; its cases are listed for CTest at test time, so GUI cases
# are discovered under the same X server that runs them. GUI marks a test that needs the
# X server. QT_MAIN links a main() that holds one
# QApplication for the whole run (tests/support/gui_test_main.cpp). SERIAL tests drive real X input (focus, keys) and so run alone.
find_package(GTest REQUIRED)
include(GoogleTest)

# Precompiled headers shared by the tests: GoogleTest and the standard library for every test,
# with the common Qt Widgets headers for those built against Qt Widgets. Parsing them took a third
# to a half of a test source's compile. A test reuses the header of the host whose compile
# definitions and flags its own include (GCC refuses a header made with other settings); a test
# built against Qt without Widgets parses its headers itself.
set(VUMLI_TEST_PCH_PLAIN <gtest/gtest.h> <algorithm> <cmath> <cstdint> <filesystem> <functional>
    <memory> <string> <vector>)
set(VUMLI_TEST_PCH_WIDGETS ${VUMLI_TEST_PCH_PLAIN} <QAction> <QApplication> <QFile> <QFileDialog>
    <QImage> <QMainWindow> <QMenu> <QMenuBar> <QTemporaryDir> <QTimer>)

# The two hosts, made once before the tests (tests/CMakeLists.txt).
function(vumli_add_test_pch_hosts)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/test_pch_host.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Only carries the tests' precompiled header.\n")
  find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
  add_library(vumli_test_pch_plain OBJECT ${source})
  target_link_libraries(vumli_test_pch_plain PRIVATE GTest::gtest)
  target_precompile_headers(vumli_test_pch_plain PRIVATE ${VUMLI_TEST_PCH_PLAIN})
  add_library(vumli_test_pch_widgets OBJECT ${source})
  target_link_libraries(vumli_test_pch_widgets PRIVATE GTest::gtest Qt6::Widgets)
  target_precompile_headers(vumli_test_pch_widgets PRIVATE ${VUMLI_TEST_PCH_WIDGETS})
endfunction()

# Sets `out` to "widgets", "qt" or "plain": the most of Qt the libraries bring into a compile
# (followed through the libraries they link publicly, as their compile definitions are).
function(_vumli_qt_reach out)
  set(reach plain)
  set(seen "")
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue lib)
    if(lib IN_LIST seen OR lib MATCHES "^\\$<LINK_ONLY:")
      continue()
    endif()
    list(APPEND seen ${lib})
    if(lib MATCHES "^Qt6?::Widgets$")
      set(reach widgets)
      break()
    elseif(lib MATCHES "^Qt6?::")
      set(reach qt)
    endif()
    if(TARGET ${lib})
      get_target_property(links ${lib} INTERFACE_LINK_LIBRARIES)
      if(links)
        list(APPEND queue ${links})
      endif()
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# Gives a test target the shared precompiled header that fits the libraries it is built with.
function(vumli_use_test_pch target)
  _vumli_qt_reach(reach ${ARGN})
  target_compile_options(${target} PRIVATE -Winvalid-pch)  # a header it cannot use is said, not hidden
  if(reach STREQUAL plain AND TARGET vumli_test_pch_plain)
    target_precompile_headers(${target} REUSE_FROM vumli_test_pch_plain)
  elseif(reach STREQUAL widgets AND TARGET vumli_test_pch_widgets)
    target_precompile_headers(${target} REUSE_FROM vumli_test_pch_widgets)
  endif()
endfunction()

function(vumli_add_test name)
  cmake_parse_arguments(T "GUI;QT_MAIN;SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_QT_MAIN)
    target_link_libraries(${name} PRIVATE ${T_LIBS} vumli_gui_test_main GTest::gtest)
    vumli_use_test_pch(${name} ${T_LIBS} Qt6::Widgets)  # the main holds a QApplication
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    vumli_use_test_pch(${name} ${T_LIBS})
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
