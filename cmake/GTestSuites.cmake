# Registers a GoogleTest program with CTest as one test per test suite, each run
# in a process of its own with `--gtest_filter=Suite.*`.
#
# One process per test case (what gtest_discover_tests does) cost more than the
# tests themselves: every case paid for starting the program, its application
# object and, under the sanitizers, the leak check at exit. A suite is still small
# enough to spread over every core, and its output names the case that failed.
#
# The suites are listed after each build of the program (`--gtest_list_tests`),
# so a new suite needs no new configure run.
#
#   qv_gtest_suites(target
#     [TEST_PREFIX prefix]            put before every suite's name
#     [TEST_FILTER filter]            a --gtest_filter that every run keeps
#     [WORKING_DIRECTORY dir]
#     [ENVIRONMENT var=value ...]
#     [DISCOVERY_TIMEOUT seconds]
#     [LOCKED_SUITES lock suite ...]  these suites hold the resource lock `lock`
#     [SERIAL_SUITES suite ...])      these suites run alone (they time the UI thread)
#
# Called with -P by the build (QV_GTEST_SUITES_LIJST set), it writes the list.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
  # Lists of the environment travel with "|" between the entries: a ";" would
  # split the command line that carries them.
  string(REPLACE "|" ";" _omgeving "${OMGEVING}")
  string(REPLACE "|" ";" _vergrendeld "${VERGRENDELD}")
  string(REPLACE "|" ";" _alleen "${ALLEEN}")
  set(_slot)
  if(_vergrendeld)
    list(POP_FRONT _vergrendeld _slot)
  endif()
  set(_lijstfilter)
  if(FILTER)
    set(_lijstfilter "--gtest_filter=${FILTER}")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${_omgeving} ${PROGRAMMA} --gtest_list_tests ${_lijstfilter}
    WORKING_DIRECTORY "${WERKMAP}"
    TIMEOUT ${WACHTTIJD}
    OUTPUT_VARIABLE _lijst
    ERROR_VARIABLE _fouten
    RESULT_VARIABLE _uitkomst)
  if(NOT _uitkomst EQUAL 0)
    file(REMOVE "${UITVOER}")
    message(FATAL_ERROR "Listing the tests of ${PROGRAMMA} failed (${_uitkomst}):\n${_lijst}\n${_fouten}")
  endif()

  # Each suite stands at the start of a line and ends with a dot, perhaps followed
  # by a comment with its type parameter; its cases follow, indented.
  string(REPLACE ";" "\\;" _lijst "${_lijst}")
  string(REPLACE "\n" ";" _regels "${_lijst}")
  set(_suites)
  foreach(_regel IN LISTS _regels)
    if(_regel MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(_suite "${CMAKE_MATCH_1}")
      if(NOT _suite MATCHES "^DISABLED_" AND NOT _suite MATCHES "/DISABLED_")
        list(APPEND _suites "${_suite}")
      endif()
    endif()
  endforeach()
  if(NOT _suites)
    file(REMOVE "${UITVOER}")
    message(FATAL_ERROR "${PROGRAMMA} lists no test suite:\n${_lijst}")
  endif()

  # A negative part of the kept filter goes after every suite's own pattern.
  set(_uitsluiten)
  if(FILTER MATCHES "^-(.*)$")
    set(_uitsluiten "-${CMAKE_MATCH_1}")
  endif()

  set(_inhoud "# Made by the build from `${PROGRAMMA} --gtest_list_tests`.\n")
  foreach(_suite IN LISTS _suites)
    set(_naam "${PREFIX}${_suite}")
    string(APPEND _inhoud
      "add_test([==[${_naam}]==] [==[${PROGRAMMA}]==] [==[--gtest_filter=${_suite}.*${_uitsluiten}]==])\n"
      "set_tests_properties([==[${_naam}]==] PROPERTIES WORKING_DIRECTORY [==[${WERKMAP}]==]")
    if(_omgeving)
      string(APPEND _inhoud " ENVIRONMENT [==[${_omgeving}]==]")
    endif()
    if(_slot AND _suite IN_LIST _vergrendeld)
      string(APPEND _inhoud " RESOURCE_LOCK [==[${_slot}]==]")
    endif()
    if(_suite IN_LIST _alleen)
      string(APPEND _inhoud " RUN_SERIAL TRUE")
    endif()
    string(APPEND _inhoud ")\n")
  endforeach()
  file(WRITE "${UITVOER}.nieuw" "${_inhoud}")
  file(RENAME "${UITVOER}.nieuw" "${UITVOER}")
  return()
endif()

set(QV_GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(qv_gtest_suites doel)
  cmake_parse_arguments(PARSE_ARGV 1 _a "" "TEST_PREFIX;TEST_FILTER;WORKING_DIRECTORY;DISCOVERY_TIMEOUT"
                        "ENVIRONMENT;LOCKED_SUITES;SERIAL_SUITES")
  if(NOT _a_WORKING_DIRECTORY)
    set(_a_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT _a_DISCOVERY_TIMEOUT)
    set(_a_DISCOVERY_TIMEOUT 60)
  endif()
  string(REPLACE ";" "|" _omgeving "${_a_ENVIRONMENT}")
  string(REPLACE ";" "|" _vergrendeld "${_a_LOCKED_SUITES}")
  string(REPLACE ";" "|" _alleen "${_a_SERIAL_SUITES}")
  set(_lijst ${CMAKE_CURRENT_BINARY_DIR}/${doel}_suites.cmake)
  add_custom_command(TARGET ${doel} POST_BUILD
    BYPRODUCTS ${_lijst}
    COMMAND ${CMAKE_COMMAND}
      "-DPROGRAMMA=$<TARGET_FILE:${doel}>"
      "-DUITVOER=${_lijst}"
      "-DPREFIX=${_a_TEST_PREFIX}"
      "-DFILTER=${_a_TEST_FILTER}"
      "-DWERKMAP=${_a_WORKING_DIRECTORY}"
      "-DOMGEVING=${_omgeving}"
      "-DWACHTTIJD=${_a_DISCOVERY_TIMEOUT}"
      "-DVERGRENDELD=${_vergrendeld}"
      "-DALLEEN=${_alleen}"
      -P ${QV_GTEST_SUITES_SCRIPT}
    VERBATIM)
  # CTest reads the list when it runs; before the first build there is none yet.
  set(_insluiten ${CMAKE_CURRENT_BINARY_DIR}/${doel}_suites_include.cmake)
  file(WRITE ${_insluiten}
    "if(EXISTS [==[${_lijst}]==])\n"
    "  include([==[${_lijst}]==])\n"
    "else()\n"
    "  add_test([==[${doel}_NIET_GEBOUWD]==] [==[${doel}_NIET_GEBOUWD]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_insluiten})
endfunction()
