# The browser build takes its header-only libraries from the system's
# packages, each copied on its own into the build tree: the host's
# /usr/include is never on an Emscripten include path. Nothing else is
# needed: no SDL, no SQLite, no libpng, no OpenSSL.
set(BUNSTACK_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
foreach(library nlohmann fmt)
  set(source /usr/include/${library})
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "${source} missing (Debian packages nlohmann-json3-dev and libfmt-dev)")
  endif()
  file(COPY ${source} DESTINATION ${BUNSTACK_WEB_INCLUDE})
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${BUNSTACK_WEB_INCLUDE})
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${BUNSTACK_WEB_INCLUDE})
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

# Exceptions as WebAssembly's own, everywhere: smaller and faster than
# Emscripten's JavaScript emulation.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
