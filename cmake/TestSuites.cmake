# Run by ctest before the tests: lists the suites of a GoogleTest program and adds one test per suite,
# which runs the suite's cases in one process in the program's own order.
# In: program, suites_file, prefix, timeout, environment, cmake_command.
if(NOT EXISTS "${program}")
  add_test("${prefix}NOT_BUILT" "${program}")
  return()
endif()
if(NOT EXISTS "${suites_file}" OR "${program}" IS_NEWER_THAN "${suites_file}")
  execute_process(COMMAND "${cmake_command}" -E env ${environment} "${program}" --gtest_list_tests
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${program} failed (${result}):\n${listing}${errors}")
  endif()
  set(content "")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ .]*)\\.")
      set(name "${prefix}${CMAKE_MATCH_1}")
      string(APPEND content "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${CMAKE_MATCH_1}.*]==])\n"
                            "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${timeout}")
      if(environment)
        string(APPEND content " ENVIRONMENT [==[${environment}]==]")
      endif()
      string(APPEND content ")\n")
    endif()
  endforeach()
  file(WRITE "${suites_file}" "${content}")
endif()
include("${suites_file}")
