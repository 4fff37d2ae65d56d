# WebApp.cmake: the page, in a folder of its own (page/) that holds only what a browser loads:
# slipway.js and slipway.wasm, the packed assets and fonts (slipway.data), index.html, the
# manifest and icons of an installed app, and the service worker that keeps them offline.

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
set(DATA_FOLDER_JS ${CMAKE_SOURCE_DIR}/engine/platform/web/data-folder.pre.js)
set(MAIN_TASK_JS ${CMAKE_SOURCE_DIR}/engine/platform/web/main-task.pre.js)
set(PAGE_DIR ${CMAKE_BINARY_DIR}/page)
add_executable(slipway ${WEB_DIR}/main.cpp ${WEB_DIR}/PageLink.cpp ${WEB_PLATFORM_SOURCES})
set_target_properties(slipway PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PAGE_DIR})
target_link_libraries(slipway PRIVATE slipway_game)
add_dependencies(slipway slipway_web_fonts)
# The assets at /assets and the fonts where the game reads them, packed into slipway.data.
# The memory holds a frame at a phone's own pixels (two copies of 12 MB at 1170 x 2532) without
# growing while the first frame is drawn.
target_link_options(slipway PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -lidbfs.js "SHELL:--pre-js ${DATA_FOLDER_JS}" "SHELL:--pre-js ${MAIN_TASK_JS}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  # where PackedFonts reads them
  "SHELL:--preload-file ${FONT_DIR}@/fonts")
set_target_properties(slipway PROPERTIES LINK_DEPENDS "${DATA_FOLDER_JS};${MAIN_TASK_JS};${FONTS};${ASSET_FILES}")

# The installed app's icons, drawn from the desktop icon.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)  # Debian: librsvg2-bin
set(ICON ${CMAKE_SOURCE_DIR}/packaging/slipway.svg)
set(ICON_FILES icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png)
list(TRANSFORM ICON_FILES PREPEND ${PAGE_DIR}/ OUTPUT_VARIABLE ICON_PATHS)
add_custom_command(OUTPUT ${ICON_PATHS}
  COMMAND Python3::Interpreter ${WEB_DIR}/make_icons.py ${ICON} ${PAGE_DIR}
  DEPENDS ${WEB_DIR}/make_icons.py ${ICON}
  COMMENT "Drawing the page's icons")

# index.html and sw.js carry the build's name, made from everything the page loads.
set(GAME_FILES slipway.js slipway.wasm slipway.data)
set(PAGE_TEMPLATES ${WEB_DIR}/index.html ${WEB_DIR}/sw.js ${WEB_DIR}/manifest.webmanifest)
add_custom_command(OUTPUT ${PAGE_DIR}/index.html ${PAGE_DIR}/sw.js ${PAGE_DIR}/manifest.webmanifest
  COMMAND Python3::Interpreter ${WEB_DIR}/stamp_page.py ${PAGE_DIR} ${WEB_DIR}
          ${GAME_FILES} ${ICON_FILES}
  DEPENDS slipway ${WEB_DIR}/stamp_page.py ${PAGE_TEMPLATES} ${ICON_PATHS}
  COMMENT "Naming the page's build")
add_custom_target(slipway_web_page ALL
  DEPENDS ${PAGE_DIR}/index.html ${PAGE_DIR}/sw.js ${PAGE_DIR}/manifest.webmanifest)
