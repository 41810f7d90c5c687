# The browser build: the system's Emscripten (Debian's emscripten package),
# found through em-config, with the frozen cache it ships (EM_CACHE stays unset).
find_program(BUNSTACK_EM_CONFIG em-config)
if(NOT BUNSTACK_EM_CONFIG)
  message(FATAL_ERROR "Emscripten not found (Debian package emscripten; bash scripts/web installs it)")
endif()
execute_process(COMMAND ${BUNSTACK_EM_CONFIG} EMSCRIPTEN_ROOT
                OUTPUT_VARIABLE BUNSTACK_EMSCRIPTEN_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE em_config_result)
if(NOT em_config_result EQUAL 0 OR NOT EXISTS "${BUNSTACK_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
  message(FATAL_ERROR "em-config names no usable Emscripten (${BUNSTACK_EMSCRIPTEN_ROOT})")
endif()
include("${BUNSTACK_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

# emcc's JavaScript optimiser needs acorn, which Debian keeps where Node does
# not look by itself.
set(BUNSTACK_NODE_PATH "/usr/share/nodejs" CACHE PATH "Where Node finds acorn for emcc's optimiser")
set(CMAKE_CXX_LINKER_LAUNCHER env "NODE_PATH=${BUNSTACK_NODE_PATH}")
set(CMAKE_C_LINKER_LAUNCHER env "NODE_PATH=${BUNSTACK_NODE_PATH}")
