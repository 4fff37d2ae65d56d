# WebApp.cmake: the page: slipway.js and slipway.wasm, the packed assets and fonts, index.html.

# The fonts keep only the characters the game can draw (found in its sources and assets).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(PYFTSUBSET pyftsubset REQUIRED)  # Debian: fonttools
set(SLIPWAY_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder of the DejaVu fonts")
set(WEB_DIR ${CMAKE_SOURCE_DIR}/tools/slipway-web)
set(FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
set(CHARACTERS ${CMAKE_BINARY_DIR}/font-characters.txt)
file(GLOB_RECURSE TEXT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h
  ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
  ${CMAKE_SOURCE_DIR}/scenes/*.cpp ${CMAKE_SOURCE_DIR}/scenes/*.h ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(OUTPUT ${CHARACTERS}
  COMMAND Python3::Interpreter ${WEB_DIR}/font_characters.py ${CHARACTERS} ${TEXT_SOURCES}
  DEPENDS ${WEB_DIR}/font_characters.py ${TEXT_SOURCES}
  COMMENT "Listing the characters the game draws")
set(FONTS)
foreach(face DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${FONT_DIR}/${face}.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FONT_DIR}
    COMMAND ${PYFTSUBSET} ${SLIPWAY_FONT_DIR}/${face}.ttf --unicodes-file=${CHARACTERS}
            --output-file=${FONT_DIR}/${face}.ttf --no-hinting --desubroutinize
            --name-IDs=1,2 --drop-tables+=FFTM
    DEPENDS ${CHARACTERS} ${SLIPWAY_FONT_DIR}/${face}.ttf
    COMMENT "Cutting ${face} down to those characters")
  list(APPEND FONTS ${FONT_DIR}/${face}.ttf)
endforeach()
add_custom_target(slipway_web_fonts DEPENDS ${FONTS})

file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/platform/web/*.cpp)
file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(PRE_JS ${CMAKE_SOURCE_DIR}/engine/platform/web/data-folder.pre.js)
add_executable(slipway ${WEB_DIR}/main.cpp ${WEB_DIR}/PageLink.cpp ${WEB_PLATFORM_SOURCES})
target_link_libraries(slipway PRIVATE slipway_game)
add_dependencies(slipway slipway_web_fonts)
# The assets at /assets and the fonts where the game reads them, packed into slipway.data.
target_link_options(slipway PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=32MB -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -lidbfs.js "SHELL:--pre-js ${PRE_JS}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  # where PackedFonts reads them
  "SHELL:--preload-file ${FONT_DIR}@/fonts")
set_target_properties(slipway PROPERTIES LINK_DEPENDS "${PRE_JS};${FONTS};${ASSET_FILES}")

configure_file(${WEB_DIR}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
