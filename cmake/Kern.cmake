# Test executables: every *Test.cpp in a folder of the core becomes part of one
# test program per folder, so a folder's tests build and run on their own.
function(qv_folder_tests folder)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*Test.cpp)
  if(NOT _tests)
    return()
  endif()
  set(_name kern_${folder}_tests)
  add_executable(${_name} ${_tests})
  target_link_libraries(${_name} PRIVATE QuenvarisImportKern kern_testsupport)
  target_compile_options(${_name} PRIVATE ${QV_WARNINGS})
  gtest_discover_tests(${_name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder}
    PROPERTIES ENVIRONMENT "QV_SHARED_DATA=${QV_SHARED_DATA};QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
