# WebDependencies.cmake: what the web build takes from the host, for emscripten's compiler.

# Emscripten's sysroot does not see the host's headers, and the whole of /usr/include would
# clash with its own C library: nlohmann-json and stb (header-only) come in through a folder
# of links to the host's copies.
set(SLIPWAY_HOST_INCLUDE "/usr/include" CACHE PATH "Folder holding the host's nlohmann/ and stb/")
set(SLIPWAY_HOST_LINKS ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${SLIPWAY_HOST_LINKS})
foreach(library nlohmann stb)
  if(NOT EXISTS ${SLIPWAY_HOST_INCLUDE}/${library})
    message(FATAL_ERROR "The web build needs ${SLIPWAY_HOST_INCLUDE}/${library} "
                        "(Debian: nlohmann-json3-dev, libstb-dev; ./do web installs them)")
  endif()
  file(CREATE_LINK ${SLIPWAY_HOST_INCLUDE}/${library} ${SLIPWAY_HOST_LINKS}/${library} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${SLIPWAY_HOST_LINKS})

# The engine ends handlers with exceptions. LLVM 14's libc++ has coroutines only in
# <experimental/coroutine>, which its compiler marks as going away.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
