# The headers that nearly every source of the core and of its tests includes,
# parsed once per program instead of once per source.
set(QV_VOORGECOMPILEERD
  <QByteArray> <QDir> <QFile> <QHash> <QList> <QString> <QStringList> <QStringView>
  <algorithm> <array> <cmath> <functional> <limits> <memory> <optional> <string>
  <utility> <vector>)

# The same for the test programs of the user interface, which nearly all load
# views and drive them through Qt's test library.
set(QV_VOORGECOMPILEERD_UI_TESTS ${QV_VOORGECOMPILEERD}
  <QObject> <QGuiApplication> <QQmlEngine> <QQuickItem> <QQuickWindow> <QSignalSpy> <QTemporaryDir> <QTest>
  <gmock/gmock.h> <gtest/gtest.h>)

# Test executables: every *Test.cpp in a folder of the core becomes part of one
# test program per folder, so a folder's tests build and run on their own. Further
# arguments go to qv_gtest_suites.
function(qv_folder_tests folder)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*Test.cpp)
  if(NOT _tests)
    return()
  endif()
  set(_name kern_${folder}_tests)
  add_executable(${_name} ${_tests})
  target_link_libraries(${_name} PRIVATE QuenvarisImportKern kern_testsupport kern_testmain)
  target_compile_options(${_name} PRIVATE ${QV_WARNINGS})
  target_precompile_headers(${_name} PRIVATE ${QV_VOORGECOMPILEERD} <QTemporaryDir> <gtest/gtest.h>)
  qv_gtest_suites(${_name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${ARGN})
endfunction()

# Builds a file into a target as the byte array `Kern::<symbol>` with its length
# `Kern::<symbol>Grootte`. The source is written at configure time; changing the
# file runs the configure step again.
function(qv_bytes_in_target target file symbol)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} _hex HEX)
  string(REGEX REPLACE "(..)" "0x\\1," _hex "${_hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n" _hex "${_hex}")
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
  file(CONFIGURE OUTPUT ${_out} @ONLY CONTENT "// Made by the build from @file@.
#include <cstddef>
namespace Kern {
extern const unsigned char @symbol@[];
extern const std::size_t @symbol@Grootte;
const unsigned char @symbol@[] = {
@_hex@};
const std::size_t @symbol@Grootte = sizeof(@symbol@);
} // namespace Kern
")
  target_sources(${target} PRIVATE ${_out})
endfunction()

# Places in `map` what the programs there (the targets after it) look for beside
# themselves: the program that checks a time-zone file, and ICU's newer
# time-zone rules in resources/, where the search finds them unless a user put a
# file in Resources/resources beside `map`. The programs are built after them.
function(qv_naast_programmas map)
  set(_keuring ${map}/quenvaris-zonekeuring)
  set(_zonedata ${map}/resources/zoneinfo64.res)
  add_custom_command(OUTPUT ${_keuring} ${_zonedata}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${map}/resources
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quenvaris-zonekeuring> ${_keuring}
    COMMAND ${CMAKE_COMMAND} -E copy ${QV_ZONEDATA}/zoneinfo64.res ${_zonedata}
    DEPENDS quenvaris-zonekeuring ${QV_ZONEDATA}/zoneinfo64.res
    COMMENT "Placing the zone-file check and the time-zone rules in ${map}")
  list(GET ARGN 0 _eerste)
  add_custom_target(${_eerste}_naast DEPENDS ${_keuring} ${_zonedata})
  foreach(_programma IN LISTS ARGN)
    add_dependencies(${_programma} ${_eerste}_naast)
  endforeach()
endfunction()

# Gives each test on a virtual X server a display number of its own to start
# looking from: `xvfb-run -a` tests the numbers one by one, and two of these
# tests started at the same moment could both take the first free one, so that
# the first to end would close the other's screen. The servers run with
# -noreset: a program started right after the last one ended would otherwise
# meet a server that is resetting and refuses it.
function(qv_xvfb_nummer uitvoer)
  get_property(_nummer GLOBAL PROPERTY QV_XVFB_NUMMER)
  if(NOT _nummer)
    set(_nummer 100)
  endif()
  math(EXPR _volgende "${_nummer} + 10")
  set_property(GLOBAL PROPERTY QV_XVFB_NUMMER ${_volgende})
  set(${uitvoer} ${_nummer} PARENT_SCOPE)
endfunction()

# Registers a test program on the user interface. Most of its tests need no
# screen: the offscreen platform serves them. The suites whose name begins with
# "Scherm" drive real windows on a virtual X server and save screenshots of what
# a user sees in the build's "schermafdrukken"; they run together as one test,
# `<naam>.Scherm`, under one server.
function(qv_gui_tests doel naam)
  # Further arguments go to qv_gtest_suites.
  set(_schermafdrukken ${CMAKE_BINARY_DIR}/schermafdrukken)
  qv_xvfb_nummer(_scherm)
  qv_gtest_suites(${doel}
    TEST_FILTER "-Scherm*"
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" "QV_SCHERMAFDRUKKEN=${_schermafdrukken}" ${ARGN})
  add_test(NAME ${naam}.Scherm
    COMMAND xvfb-run -a -n ${_scherm} --server-args=-screen\ 0\ 1280x1024x24\ -noreset
            $<TARGET_FILE:${doel}> --gtest_filter=Scherm*
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set(_omgeving "QT_QPA_PLATFORM=xcb;QV_SCHERMAFDRUKKEN=${_schermafdrukken}")
  if(QV_SANITIZE)
    # A real display brings in D-Bus and a GL driver that is unloaded at exit,
    # whose own allocations the leak check reports; every other check stays.
    list(APPEND _omgeving
      "ASAN_OPTIONS=detect_leaks=0:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1")
  endif()
  # The longest single test of a run: started first, it runs beside the others
  # instead of alone at the end.
  set_tests_properties(${naam}.Scherm PROPERTIES ENVIRONMENT "${_omgeving}" COST 1000)
endfunction()
