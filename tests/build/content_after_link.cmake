# Run by a test: a test program built alone is linked again for a change to a file of its test content, and its link
# builds that content after it, as the content's own target does, so that the program never runs on the packs before.
#   NINJA, BUILD: the tool and the build's tree; PROGRAM: the program's file, from the tree; CONTENT: the output of the
#   content's own target, from the tree; SOURCE: what the path of a file of the test content matches.
function(ninja_tool output)
  execute_process(COMMAND "${NINJA}" -C "${BUILD}" -t ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "ninja -t ${ARGN} failed: ${failed}")
  endif()
  string(STRIP "${text}" text)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

ninja_tool(inputs query "${PROGRAM}")
if(NOT inputs MATCHES "${SOURCE}")
  message(FATAL_ERROR "No file of the test content (${SOURCE}) links ${PROGRAM} again:\n${inputs}")
endif()

ninja_tool(content commands -s "${CONTENT}")
if(NOT content MATCHES "tunora-content build")
  message(FATAL_ERROR "${CONTENT} does not build the test content:\n${content}")
endif()
# The link runs its steps after it in the folder that the content's target goes to first.
string(REGEX REPLACE "^cd [^&]* && " "" content "${content}")
ninja_tool(link commands -s "${PROGRAM}")
string(FIND "${link}" " -o ${PROGRAM} " linked)
string(FIND "${link}" "${content}" built REVERSE)
if(linked LESS 0 OR built LESS linked)
  message(FATAL_ERROR "The link of ${PROGRAM} does not build the test content after it:\n${link}\n\nThe content is built by:\n${content}")
endif()
