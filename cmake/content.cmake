# The content build (docs/content.md). The tool itself finds out what has changed, so it is run on every build.
set(CONTENT_FOLDER ${PROJECT_BINARY_DIR}/content)

# tunora_content(NAME PROGRAM program [SERVER program] [ARGUMENTS of the tool...]): content that is checked against
# that program, and against the server that serves it.
function(tunora_content name)
  cmake_parse_arguments(ARG "" "PROGRAM;SERVER" "ARGUMENTS" ${ARGN})
  set(schema ${PROJECT_BINARY_DIR}/schemas/${name}.json)
  # The stamp stands in for the schema, which keeps its time while it says the same.
  add_custom_command(OUTPUT ${schema}.stamp
    COMMAND ${ARG_PROGRAM} --write-schema ${schema}
    COMMAND ${CMAKE_COMMAND} -E touch ${schema}.stamp
    DEPENDS ${ARG_PROGRAM}
    COMMENT "Writing the schema for ${name}")
  set(stamps ${schema}.stamp)
  if(ARG_SERVER)
    set(server_schema ${PROJECT_BINARY_DIR}/schemas/${name}_server.json)
    add_custom_command(OUTPUT ${server_schema}.stamp
      COMMAND ${ARG_SERVER} --write-schema ${server_schema}
      COMMAND ${CMAKE_COMMAND} -E touch ${server_schema}.stamp
      DEPENDS ${ARG_SERVER}
      COMMENT "Writing the server's schema for ${name}")
    list(APPEND stamps ${server_schema}.stamp)
    list(APPEND ARG_ARGUMENTS --server-schema ${server_schema})
  endif()
  set(build_content tunora-content build --root ${PROJECT_SOURCE_DIR} --settings ${PROJECT_SOURCE_DIR}/config/local.json
      --schema ${schema} ${ARG_ARGUMENTS})
  add_custom_target(${name} ALL COMMAND ${build_content} DEPENDS ${stamps} COMMENT "Building the content for ${name}")
  set(build_content ${build_content} PARENT_SCOPE)
endfunction()

# tunora_test_content(NAME FOLDERS folders of tests/... [SOURCE_FOLDERS folders of src/...]): the target NAME builds
# the program NAME_program, the game's content, and the test content in those folders, with the content of the
# source folders that the game leaves out (src/devtools).
function(tunora_test_content name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCE_FOLDERS" ${ARGN})
  list(TRANSFORM ARG_FOLDERS PREPEND tests/)
  tunora_content(${name} PROGRAM ${name}_program ARGUMENTS
    --output ${CONTENT_FOLDER}/tests/${name} --resources ${CONTENT_FOLDER}/resources.pack
    --tests tests/support ${ARG_FOLDERS} ${ARG_SOURCE_FOLDERS})
  add_dependencies(${name} game_content)
  set(build_content ${build_content} PARENT_SCOPE)
  # What the test content is made of; see tunora_content_after_link.
  set(sources "")
  foreach(folder tests/support ${ARG_FOLDERS} ${ARG_SOURCE_FOLDERS})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*)
    list(FILTER files EXCLUDE REGEX "\\.(cpp|h)$")
    list(APPEND sources ${files})
  endforeach()
  set(test_content_sources ${sources} PARENT_SCOPE)
endfunction()

# tunora_content_after_link(NAME): the program NAME_program, built alone, brings the game's content and its own test
# content up to date with it, so that it never runs on packs built for the program before it, nor on packs older than
# the test content's files: a change to one of them links the program again, which builds the content after it.
function(tunora_content_after_link name)
  set(schema ${PROJECT_BINARY_DIR}/schemas/${name}.json)
  add_dependencies(${name}_program game_content tunora-content)
  set_property(TARGET ${name}_program APPEND PROPERTY LINK_DEPENDS ${test_content_sources})
  add_custom_command(TARGET ${name}_program POST_BUILD
    COMMAND ${name}_program --write-schema ${schema}
    COMMAND ${CMAKE_COMMAND} -E touch ${schema}.stamp
    COMMAND ${build_content}
    COMMENT "Building the content for ${name} with its program")
endfunction()
