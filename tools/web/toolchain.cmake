# CMake toolchain for the browser build: Debian's emcc, the libraries of tools/web/deps.sh
# (TESSEL_WEB_DEPS, a cache folder it printed) and threads everywhere.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT TESSEL_WEB_DEPS AND DEFINED ENV{TESSEL_WEB_DEPS})
    set(TESSEL_WEB_DEPS $ENV{TESSEL_WEB_DEPS})
endif()
if(NOT TESSEL_WEB_DEPS OR NOT EXISTS ${TESSEL_WEB_DEPS}/prefix)
    message(FATAL_ERROR "TESSEL_WEB_DEPS must name the folder tools/web/deps.sh printed")
endif()
# try_compile projects read the toolchain again; hand them the folder too.
set(ENV{TESSEL_WEB_DEPS} ${TESSEL_WEB_DEPS})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TESSEL_WEB_DEPS)

list(PREPEND CMAKE_FIND_ROOT_PATH ${TESSEL_WEB_DEPS}/prefix)
list(PREPEND CMAKE_PREFIX_PATH ${TESSEL_WEB_DEPS}/prefix)
# A library built without atomics cannot go into a threaded program: all of it is threaded.
# emcc keeps its own SDL 1 headers on the system include path: -I puts SDL2 first.
set(CMAKE_C_FLAGS_INIT "-pthread -I${TESSEL_WEB_DEPS}/prefix/include/SDL2")
set(CMAKE_CXX_FLAGS_INIT "-pthread -I${TESSEL_WEB_DEPS}/prefix/include/SDL2")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-pthread")
