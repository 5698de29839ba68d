# The browser game: yokus.js + yokus.wasm, the asset bundle yokus.data, and the page around them.
set(YOKUS_WEB_ASSETS "" CACHE PATH "The assets/ folder of a native build (drawn by its yokus_assetgen)")
if(NOT IS_DIRECTORY "${YOKUS_WEB_ASSETS}")
  message(FATAL_ERROR "YOKUS_WEB_ASSETS must name the assets/ folder of a native build (make web sets it)")
endif()
# A page opens no sockets: the browser build has no score server client, its boards are those
# of its own saves (src/web/offline_leaderboards.cpp).
function(yokus_web_leave_out target)
  get_target_property(sources ${target} SOURCES)
  foreach(name ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/${name}$")
  endforeach()
  set_target_properties(${target} PROPERTIES SOURCES "${sources}")
endfunction()
yokus_web_leave_out(yokus_services http_game_service.cpp score_server_client.cpp score_signature.cpp)
yokus_web_leave_out(yokus_online global_leaderboards.cpp)
target_sources(yokus_online PRIVATE ${CMAKE_SOURCE_DIR}/src/web/offline_leaderboards.cpp)

set(yokus_web_link_options
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  # SDL's audio resumes the page's audio context on the first touch or key, and calls back
  # through dynCall (a list in a file: CMake would double the names' "$").
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/browser_library_funcs.txt
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']"
  -lidbfs.js)
add_executable(yokus_web src/web/browser_main.cpp)
target_link_libraries(yokus_web PRIVATE yokus_app)
set_target_properties(yokus_web PROPERTIES OUTPUT_NAME yokus RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)
target_link_options(yokus_web PRIVATE ${yokus_web_link_options}
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/saves.js"
  "SHELL:--preload-file ${YOKUS_WEB_ASSETS}@/assets")
set_property(TARGET yokus_web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/saves.js ${YOKUS_WEB_ASSETS}/.generated)

# The same game as a command-line program for Node.js, reading the disk directly: the browser
# build's verify table and its replay checks, beside the native build's.
add_executable(yokus_node src/app/main.cpp)
target_link_libraries(yokus_node PRIVATE yokus_app)
set_target_properties(yokus_node PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(yokus_node PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/node_library_funcs.txt
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/node_env.js")
set_property(TARGET yokus_node APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/node_env.js)

# The page, its script, manifest and icon beside the game.
foreach(file index.html page.js manifest.webmanifest)
  configure_file(${CMAKE_SOURCE_DIR}/web/${file} ${CMAKE_BINARY_DIR}/page/${file} COPYONLY)
endforeach()
configure_file(${YOKUS_WEB_ASSETS}/Teker/teker1.png ${CMAKE_BINARY_DIR}/page/icon.png COPYONLY)
