# Installs the build folder BOUW into the empty folder DOEL and checks that a
# program installed there finds beside it what it looks for: the zone-file check,
# which accepts the installed time-zone rules, and those rules (a copy of the ones
# in ZONEDATA) with their licence.
file(REMOVE_RECURSE ${DOEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BOUW} --prefix ${DOEL}
  RESULT_VARIABLE _uitkomst OUTPUT_QUIET)
if(NOT _uitkomst EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${_uitkomst}")
endif()

include(GNUInstallDirs)
set(_programmamap ${DOEL}/${CMAKE_INSTALL_BINDIR})
foreach(_bestand quenvaris-zonekeuring resources/zoneinfo64.res resources/zoneinfo64.LICENSE)
  if(NOT EXISTS ${_programmamap}/${_bestand})
    message(FATAL_ERROR "not installed: ${_programmamap}/${_bestand}")
  endif()
endforeach()

file(SHA256 ${ZONEDATA}/zoneinfo64.res _verwacht)
file(SHA256 ${_programmamap}/resources/zoneinfo64.res _geinstalleerd)
if(NOT _verwacht STREQUAL _geinstalleerd)
  message(FATAL_ERROR "the installed zoneinfo64.res differs from ${ZONEDATA}/zoneinfo64.res")
endif()

execute_process(COMMAND ${_programmamap}/quenvaris-zonekeuring ${_programmamap}/resources/zoneinfo64.res
  RESULT_VARIABLE _uitkomst)
if(NOT _uitkomst EQUAL 0)
  message(FATAL_ERROR "the installed check refuses the installed time-zone rules: ${_uitkomst}")
endif()
file(REMOVE_RECURSE ${DOEL})
