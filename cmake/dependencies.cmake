find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

# dependency_group(NAME [PACKAGES pkg-config names...] [LIBRARIES linker names...])
# Header folders are added for every target, so that all of them can share the precompiled headers.
function(dependency_group name)
  cmake_parse_arguments(ARG "" "" "PACKAGES;LIBRARIES" ${ARGN})
  if(ARG_PACKAGES)
    pkg_check_modules(${name} REQUIRED QUIET ${ARG_PACKAGES})
    include_directories(SYSTEM ${${name}_INCLUDE_DIRS})
  endif()
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${${name}_LINK_LIBRARIES} ${ARG_LIBRARIES})
endfunction()

dependency_group(engine_dependencies
  PACKAGES sdl2 SDL2_image x11 glesv2 freetype2 harfbuzz icu-uc icu-i18n sndfile libcurl libzip libcrypto
  LIBRARIES boost_json fmt litehtml gumbo jpeg png16 pthread)
dependency_group(foundation_dependencies PACKAGES libcrypto zlib LIBRARIES mcrypt)
dependency_group(server_dependencies PACKAGES sqlcipher)
dependency_group(local_server_dependencies PACKAGES cpp-httplib)
dependency_group(content_dependencies PACKAGES librsvg-2.0 fluidsynth yaml-cpp)

# The packaged cpp-httplib is compiled with these, and its header must agree.
add_compile_options(${local_server_dependencies_CFLAGS_OTHER})

find_file(REGULAR_FONT_FILE Mplus1-Medium.otf PATH_SUFFIXES share/fonts/opentype/mplus REQUIRED)
find_file(BOLD_FONT_FILE Mplus1-Bold.otf PATH_SUFFIXES share/fonts/opentype/mplus REQUIRED)
find_file(SYMBOL_FONT_FILE DejaVuSans.ttf PATH_SUFFIXES share/fonts/truetype/dejavu REQUIRED)
set_property(SOURCE src/engine/text/font.cpp PROPERTY COMPILE_DEFINITIONS
  REGULAR_FONT_FILE="${REGULAR_FONT_FILE}" BOLD_FONT_FILE="${BOLD_FONT_FILE}" SYMBOL_FONT_FILE="${SYMBOL_FONT_FILE}")

file(GLOB emoji_tables /usr/share/rubygems-integration/all/gems/gemojione-*/config/index.json)
list(POP_BACK emoji_tables emoji_table)
if(NOT emoji_table)
  message(FATAL_ERROR "The emoji table is missing: install ruby-gemojione")
endif()
set_source_files_properties(src/foundation/localization/emoji.cpp
  PROPERTIES COMPILE_DEFINITIONS EMOJI_TABLE_PATH="${emoji_table}")
