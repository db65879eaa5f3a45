# Run by CTest as it reads the tests: labels each journey with its world, the folder of tests/journeys/ that holds it,
# so that `ctest -L room` runs the room's journeys alone, and the monkey's and the kill journeys wherever they lie with
# `monkey` and `faults` as well. The program's own list says where each test is written; the
# labels are worked out again only when the program is newer than they are.
#   PROGRAM: the journeys' program; LABELS: the file of labels to keep.
if(NOT EXISTS "${PROGRAM}")
  return()
endif()
if(NOT EXISTS "${LABELS}" OR NOT "${LABELS}" IS_NEWER_THAN "${PROGRAM}")
  set(listing "${LABELS}.json")
  execute_process(COMMAND "${PROGRAM}" --gtest_list_tests "--gtest_output=json:${listing}"
                  OUTPUT_QUIET RESULT_VARIABLE failed TIMEOUT 60)
  if(failed OR NOT EXISTS "${listing}")
    message(WARNING "The journeys could not be listed, and have no labels: ${failed}")
    return()
  endif()
  file(READ "${listing}" text)
  string(JSON suites GET "${text}" testsuites)
  string(JSON suite_count LENGTH "${suites}")
  set(lines "")
  math(EXPR last_suite "${suite_count} - 1")
  foreach(s RANGE ${last_suite})
    string(JSON suite GET "${suites}" ${s})
    string(JSON suite_name GET "${suite}" name)
    string(JSON tests GET "${suite}" testsuite)
    string(JSON test_count LENGTH "${tests}")
    math(EXPR last_test "${test_count} - 1")
    foreach(t RANGE ${last_test})
      string(JSON test GET "${tests}" ${t})
      string(JSON test_name GET "${test}" name)
      string(JSON file GET "${test}" file)
      # The compiler may have been given the file's path from the build's folder, so only its end is looked at.
      if("${file}" MATCHES "tests/journeys/([^/]+)/[^/]+$")
        set(labels "${CMAKE_MATCH_1}")
        # The monkey's starts and the kill moments lie in the worlds that they start from, and are the monkey's and
        # the faults' journeys too.
        if(suite_name STREQUAL "monkey" AND NOT labels STREQUAL "monkey")
          string(APPEND labels ";monkey")
        elseif(suite_name STREQUAL "kills" AND NOT labels STREQUAL "faults")
          string(APPEND labels ";faults")
        endif()
        string(APPEND lines
               "set_tests_properties([==[journey.${suite_name}.${test_name}]==] PROPERTIES LABELS \"${labels}\")\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE "${LABELS}" "${lines}")
  file(REMOVE "${listing}")
endif()
include("${LABELS}")
