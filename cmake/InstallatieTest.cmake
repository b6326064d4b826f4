# Installs the build folder BOUW into the empty folder DOEL and checks that a
# program installed there finds beside it what it looks for: the zone-file check,
# which accepts the installed time-zone rules, and those rules (a copy of the ones
# in ZONEDATA) with their licence. The program itself is installed with its
# desktop entry and icon, and starts its window from there.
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

foreach(_bestand ${CMAKE_INSTALL_BINDIR}/quenvaris-exchange
                 ${CMAKE_INSTALL_DATADIR}/applications/quenvaris-exchange.desktop
                 ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps/quenvaris-exchange.png)
  if(NOT EXISTS ${DOEL}/${_bestand})
    message(FATAL_ERROR "not installed: ${DOEL}/${_bestand}")
  endif()
endforeach()
file(READ ${DOEL}/${CMAKE_INSTALL_DATADIR}/applications/quenvaris-exchange.desktop _ingang)
foreach(_regel "Exec=quenvaris-exchange" "Icon=quenvaris-exchange" "Type=Application")
  string(FIND "${_ingang}" "${_regel}" _plek)
  if(_plek EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${_regel}")
  endif()
endforeach()

# The installed program runs until it is stopped: a program that ends by itself
# within the time, or whose window did not load, failed to start.
set(_thuis ${DOEL}/thuis)
file(MAKE_DIRECTORY ${_thuis})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen HOME=${_thuis}
                        XDG_CONFIG_HOME=${_thuis}/.config XDG_DATA_HOME=${_thuis}/.local/share
                        ${_programmamap}/quenvaris-exchange
  TIMEOUT 5 RESULT_VARIABLE _uitkomst OUTPUT_VARIABLE _uit ERROR_VARIABLE _fouten)
if(NOT _uitkomst MATCHES "timeout")
  message(FATAL_ERROR "the installed program ended by itself (${_uitkomst}): ${_fouten}")
endif()
if(_fouten MATCHES "\\[Venster\\]|qrc:")
  message(FATAL_ERROR "the installed program's window did not load: ${_fouten}")
endif()
file(REMOVE_RECURSE ${DOEL})
