# Run by CTest as it reads the tests: labels each journey with its world, the folder of tests/journeys/ that holds it,
# so that `ctest -L room` runs the room's journeys alone, and the monkey's and the kill journeys wherever they lie with
# `monkey` and `faults` as well. The program's own list says where each test is written; the
# labels are worked out again only when the program, or this file, is newer than they are. Two runs of CTest that start
# at once in one tree both work them out, each in files of its own, and each puts its labels in place whole: neither
# reads the other's half-written listing, nor leaves the labels empty for the runs that read them after.
# A tree that has never run its tests has no measured costs, and CTest would start the journeys in the order that they
# are written, the longest among the last: until it has measured them, those that restart the game over and over (a
# kill) start first, then the monkey's, then the other journeys, and the short unit tests fill in the end.
#   PROGRAM: the journeys' program; LABELS: the file of labels to keep; COSTS: the file of costs that CTest measures.
if(NOT EXISTS "${PROGRAM}")
  return()
endif()
if(NOT EXISTS "${LABELS}" OR NOT "${LABELS}" IS_NEWER_THAN "${PROGRAM}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${LABELS}")
  string(RANDOM LENGTH 16 run)
  set(listing "${LABELS}.${run}.json")
  execute_process(COMMAND "${PROGRAM}" --gtest_list_tests "--gtest_output=json:${listing}"
                  OUTPUT_QUIET RESULT_VARIABLE failed TIMEOUT 60)
  if(failed OR NOT EXISTS "${listing}")
    file(REMOVE "${listing}")
    message(WARNING "The journeys could not be listed, and have no labels: ${failed}")
    return()
  endif()
  file(READ "${listing}" text)
  file(REMOVE "${listing}")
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
        set(name "journey.${suite_name}.${test_name}")
        string(APPEND lines "set_tests_properties([==[${name}]==] PROPERTIES LABELS \"${labels}\")\n")
        if(suite_name STREQUAL "kills" OR test_name MATCHES "(^|_)kill")
          string(APPEND lines "list(APPEND killing_journeys [==[${name}]==])\n")
        elseif(suite_name STREQUAL "monkey")
          string(APPEND lines "list(APPEND monkey_journeys [==[${name}]==])\n")
        else()
          string(APPEND lines "list(APPEND other_journeys [==[${name}]==])\n")
        endif()
      endif()
    endforeach()
  endforeach()
  if(lines STREQUAL "")
    message(WARNING "The journeys' program listed no journey, and the journeys have no labels")
    return()
  endif()
  file(WRITE "${LABELS}.${run}" "${lines}")
  file(RENAME "${LABELS}.${run}" "${LABELS}")
endif()
include("${LABELS}")
if(NOT EXISTS "${COSTS}")
  # In seconds, about as the plain build takes them; only their order matters.
  foreach(kind IN ITEMS killing=8 monkey=5 other=2)
    string(REPLACE "=" ";" kind "${kind}")
    list(GET kind 0 name)
    list(GET kind 1 cost)
    if(${name}_journeys)
      set_tests_properties(${${name}_journeys} PROPERTIES COST ${cost})
    endif()
  endforeach()
endif()
