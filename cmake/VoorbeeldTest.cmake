# Runs the sample builder PROGRAMMA over a fresh home folder THUIS and checks
# that it left the main program's database, its settings file and one file of
# each format there.
file(REMOVE_RECURSE ${THUIS})
file(MAKE_DIRECTORY ${THUIS})
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${THUIS} XDG_CONFIG_HOME=${THUIS}/.config
                        XDG_DATA_HOME=${THUIS}/.local/share ${PROGRAMMA} ${THUIS}/Voorbeelden
  RESULT_VARIABLE _uitkomst OUTPUT_VARIABLE _uit ERROR_VARIABLE _fouten)
if(NOT _uitkomst EQUAL 0)
  message(FATAL_ERROR "the sample builder failed (${_uitkomst}): ${_fouten}")
endif()
file(GLOB_RECURSE _databases ${THUIS}/*/astrologie.db)
if(NOT _databases)
  message(FATAL_ERROR "no sample database under ${THUIS}")
endif()
# The main program's settings file is there too, and reads: a newcomer's first
# sight is not that the program cannot read its own house system.
set(_instellingen ${THUIS}/.config/Quenvaris/instellingen.json)
if(NOT EXISTS ${_instellingen})
  message(FATAL_ERROR "no settings file of the main program at ${_instellingen}")
endif()
file(READ ${_instellingen} _json)
string(JSON _huizen ERROR_VARIABLE _jsonfout GET "${_json}" HuisSysteem)
if(_jsonfout OR NOT _huizen STREQUAL "Placidus")
  message(FATAL_ERROR "the sample settings file names no house system: ${_json}")
endif()
foreach(_bestand voorbeeld.zodx voorbeeld.aaf voorbeeld.qck voorbeeld.csv)
  file(SIZE ${THUIS}/Voorbeelden/${_bestand} _grootte)
  if(_grootte EQUAL 0)
    message(FATAL_ERROR "empty sample file ${_bestand}")
  endif()
endforeach()
file(REMOVE_RECURSE ${THUIS})
