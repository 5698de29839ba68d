# Box2D from Debian's source package, compiled here with the game's own flags, the same way in
# the native and the browser build, so a run gives the same bits in both. Its sinf, cosf and
# atan2f become the game's portable ones (src/platform/math/box2d_trig.h) for it and for every
# source that includes its headers.
set(YOKUS_BOX2D_SOURCE "" CACHE PATH "Box2D's source tree; Debian's source package is unpacked when empty")
if(NOT YOKUS_BOX2D_SOURCE)
  execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/fetch-debian-source.sh box2d ${CMAKE_BINARY_DIR}/_deps
    OUTPUT_VARIABLE yokus_box2d_found OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE yokus_box2d_status)
  if(NOT yokus_box2d_status EQUAL 0 OR NOT IS_DIRECTORY "${yokus_box2d_found}")
    message(FATAL_ERROR "cannot unpack Debian's box2d source package (run scripts/install-deps.sh first)")
  endif()
  set(YOKUS_BOX2D_SOURCE "${yokus_box2d_found}" CACHE PATH "" FORCE)
endif()
set(BOX2D_BUILD_UNIT_TESTS OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_TESTBED OFF CACHE BOOL "" FORCE)
add_subdirectory(${YOKUS_BOX2D_SOURCE} ${CMAKE_BINARY_DIR}/box2d EXCLUDE_FROM_ALL)
set_target_properties(box2d PROPERTIES POSITION_INDEPENDENT_CODE ON)
set(yokus_box2d_trig "SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/math/box2d_trig.h")
target_compile_options(box2d PRIVATE -w ${yokus_box2d_trig})  # -w: its own code, as its authors wrote it
# b2Joint::Destroy reads the joint's type after running its destructor, on purpose (the block
# allocator needs the size); the sanitizers' vptr check would stop every run that frees a joint.
if(YOKUS_SANITIZE OR YOKUS_FUZZ)
  target_compile_options(box2d PRIVATE -fno-sanitize=vptr)
endif()
# The game's portable trigonometry (the yokus_math library), which Box2D now calls, linked after it.
add_library(yokus_box2d INTERFACE)
target_link_libraries(yokus_box2d INTERFACE box2d yokus_math)
target_compile_options(yokus_box2d INTERFACE ${yokus_box2d_trig})
add_library(box2d::box2d ALIAS yokus_box2d)
