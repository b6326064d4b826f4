# Runs the sample builder PROGRAMMA over a fresh home folder THUIS and checks
# that it left the main program's database and one file of each format there.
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
foreach(_bestand voorbeeld.zodx voorbeeld.aaf voorbeeld.qck voorbeeld.csv)
  file(SIZE ${THUIS}/Voorbeelden/${_bestand} _grootte)
  if(_grootte EQUAL 0)
    message(FATAL_ERROR "empty sample file ${_bestand}")
  endif()
endforeach()
file(REMOVE_RECURSE ${THUIS})
