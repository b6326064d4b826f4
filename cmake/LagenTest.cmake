# Checks the core's layers: a source of a folder includes only its own folder
# and the folders before it in LAGEN (the layer order). Tests and the test
# support stand on top of everything and are not checked.
#
#   cmake -DKERN=<core folder> -DLAGEN="basis;platform;..." -P LagenTest.cmake
cmake_minimum_required(VERSION 3.25)

set(_fouten)
set(_aantal 0)
list(LENGTH LAGEN _lagen)
foreach(_laag IN LISTS LAGEN)
  list(FIND LAGEN ${_laag} _hoogte)
  file(GLOB_RECURSE _bronnen ${KERN}/${_laag}/*.cpp ${KERN}/${_laag}/*.h)
  foreach(_bron IN LISTS _bronnen)
    if(_bron MATCHES "Test\\.cpp$" OR _bron MATCHES "/testdata/")
      continue()
    endif()
    math(EXPR _aantal "${_aantal} + 1")
    file(STRINGS ${_bron} _regels REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(_regel IN LISTS _regels)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" _pad "${_regel}")
      if(NOT _pad MATCHES "/")
        continue()
      endif()
      string(REGEX REPLACE "/.*$" "" _map "${_pad}")
      list(FIND LAGEN ${_map} _doel)
      if(_doel GREATER _hoogte)
        file(RELATIVE_PATH _kort ${KERN} ${_bron})
        list(APPEND _fouten "  ${_kort} includes ${_pad}, a layer above ${_laag}")
      elseif(_doel EQUAL -1 AND IS_DIRECTORY ${KERN}/${_map})
        # A folder of the core outside the layer order (the tests' support, the
        # fuzz entry points) is never included by the layers.
        file(RELATIVE_PATH _kort ${KERN} ${_bron})
        list(APPEND _fouten "  ${_kort} includes ${_pad}, which is outside the layers")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_aantal EQUAL 0)
  message(FATAL_ERROR "No sources found under ${KERN}")
endif()
if(_fouten)
  list(JOIN _fouten "\n" _tekst)
  message(FATAL_ERROR "Includes against the layer order (${LAGEN}):\n${_tekst}")
endif()
message(STATUS "${_aantal} sources in ${_lagen} layers include only their own layer and those below")
