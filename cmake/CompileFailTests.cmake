# Code that must not compile. Each tests/platform/compile_fail/*.cpp compiles as it stands (a test
# of its own, so that a broken include path cannot pass for the expected failure) and fails with
# PD_COMPILE_FAIL defined, with the error its "// expect: " line names.
if(NOT PD_BUILD_TESTS)
  return()
endif()
file(GLOB PD_COMPILE_FAIL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/platform/compile_fail/*.cpp)
# The engine headers these include need the standard library only.
set(PD_COMPILE_FAIL_FLAGS -std=c++20 -fsyntax-only -I${PROJECT_SOURCE_DIR}/src)
foreach(source ${PD_COMPILE_FAIL_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  file(STRINGS ${source} expected REGEX "^// expect: ")
  if(NOT expected)
    message(FATAL_ERROR "${source} has no \"// expect: \" line")
  endif()
  string(REPLACE "// expect: " "" expected "${expected}")
  add_test(NAME compile_fail.${name}.compiles_as_it_stands
           COMMAND ${CMAKE_CXX_COMPILER} ${PD_COMPILE_FAIL_FLAGS} ${source})
  add_test(NAME compile_fail.${name}
           COMMAND ${CMAKE_CXX_COMPILER} ${PD_COMPILE_FAIL_FLAGS} -DPD_COMPILE_FAIL ${source})
  # Passes only on the expected error, so any other failure to compile fails the test.
  set_tests_properties(compile_fail.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
endforeach()
