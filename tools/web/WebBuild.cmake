# The browser build's switches, read by the top CMakeLists.txt when emcc compiles: one define
# (TESSEL_WEB) for the few places the engine differs in a browser, and the link settings of
# the page (tessel_web_page) and of the node tools (tessel_web_node_tool).
add_compile_definitions(TESSEL_WEB=1)
set(TESSEL_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TESSEL_WEB_RESOURCES "" CACHE PATH "The cooked resource tree of a desktop build (build/app)")

# The page: tessel.html + .js + .wasm + .worker.js, and the resources as a preloaded
# tessel.data mounted at /tessel. The browser drives the frames; the AI keeps its thread.
function(tessel_web_page target)
    if(NOT TESSEL_WEB_RESOURCES OR NOT EXISTS ${TESSEL_WEB_RESOURCES}/res)
        message(FATAL_ERROR "TESSEL_WEB_RESOURCES must name a desktop build's cooked tree")
    endif()
    set(preload "")
    foreach(dir res bgs nums fonts sound strings)
        if(EXISTS ${TESSEL_WEB_RESOURCES}/${dir})
            list(APPEND preload "SHELL:--preload-file ${TESSEL_WEB_RESOURCES}/${dir}@/tessel/${dir}")
        endif()
    endforeach()
    # A browser has no fonts of its own for Arabic text: that face ships with the page
    # (the other languages' faces are the game's own font files).
    set(arabic /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf)
    if(EXISTS ${arabic})
        list(APPEND preload "SHELL:--preload-file ${arabic}@/tessel/fonts/web_arabic.ttf")
        if(EXISTS /usr/share/doc/fonts-noto-core/copyright)
            list(APPEND preload "SHELL:--preload-file /usr/share/doc/fonts-noto-core/copyright@/tessel/fonts/web_arabic-LICENSE.txt")
        endif()
    else()
        message(WARNING "no ${arabic} (fonts-noto-core): Arabic text will miss its glyphs")
    endif()
    set_target_properties(${target} PROPERTIES SUFFIX ".html")
    target_link_libraries(${target} PRIVATE idbfs.js)
    target_link_options(${target} PRIVATE
        ${preload}
        "SHELL:--shell-file ${TESSEL_WEB_DIR}/shell.html"
        "SHELL:--pre-js ${TESSEL_WEB_DIR}/pre.js"
        -sMINIFY_HTML=0
        -sALLOW_MEMORY_GROWTH=1
        -sINITIAL_MEMORY=134217728
        -sPTHREAD_POOL_SIZE=2
        -sDEFAULT_PTHREAD_STACK_SIZE=4194304
        -sTOTAL_STACK=4194304
        -sMAX_WEBGL_VERSION=2
        -sEXPORTED_FUNCTIONS=_main,_tessel_web_dump,_tessel_web_back,_tessel_web_resize,_tessel_web_frame_stats,_free
        -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS
        # SDL's audio needs these runtime helpers; a file keeps their '$' from the shell.
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TESSEL_WEB_DIR}/library-funcs.json)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
        ${TESSEL_WEB_DIR}/shell.html ${TESSEL_WEB_DIR}/pre.js)
endfunction()

# A command-line program for node: the host's files through NODERAWFS.
function(tessel_web_node_tool target)
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
        -sINITIAL_MEMORY=134217728 -sPTHREAD_POOL_SIZE=2 -sEXIT_RUNTIME=1
        -sENVIRONMENT=node,worker)
endfunction()

# SDL2_image reads PNG and JPEG with its bundled loader here, yet its installed package file
# still asks for the system libraries: stand-ins satisfy it.
foreach(stand_in JPEG::JPEG PNG::PNG)
    if(NOT TARGET ${stand_in})
        add_library(${stand_in} INTERFACE IMPORTED GLOBAL)
    endif()
endforeach()

# FriBidi is built with its own autotools and brings no CMake package: its static library
# and headers from the library folder, under the name the engine links.
find_library(TESSEL_FRIBIDI_LIBRARY NAMES libfribidi.a fribidi REQUIRED)
find_path(TESSEL_FRIBIDI_INCLUDE_DIR fribidi.h PATH_SUFFIXES fribidi REQUIRED)
add_library(fribidi::fribidi STATIC IMPORTED GLOBAL)
set_target_properties(fribidi::fribidi PROPERTIES IMPORTED_LOCATION ${TESSEL_FRIBIDI_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${TESSEL_FRIBIDI_INCLUDE_DIR})

# Only static libraries exist here, named NAME::NAME-static; the engine links NAME::NAME.
set(CMAKE_FIND_PACKAGE_TARGETS_GLOBAL ON)
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
    find_package(${lib} CONFIG REQUIRED)
    if(NOT TARGET ${lib}::${lib})
        add_library(${lib}::${lib} INTERFACE IMPORTED GLOBAL)
        target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
    endif()
endforeach()
