# The browser build's switches, read by the top CMakeLists.txt when emcc compiles: one define
# (TESSEL_WEB) for the few places the engine differs in a browser, and the link settings of
# the page (tessel_web_page) and of the node tools (tessel_web_node_tool).
add_compile_definitions(TESSEL_WEB=1)
set(TESSEL_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TESSEL_WEB_RESOURCES "" CACHE PATH "The cooked resource tree of a desktop build (build/app)")

# The page: tessel.html + .js + .wasm + .worker.js, and the resources as a preloaded
# tessel.data mounted at /tessel. The browser drives the frames; the AI keeps its thread.
function(tessel_web_page target)
    if(NOT TESSEL_WEB_RESOURCES OR NOT EXISTS ${TESSEL_WEB_RESOURCES}/res)
        message(FATAL_ERROR "TESSEL_WEB_RESOURCES must name a desktop build's cooked tree")
    endif()
    # What the first screen needs is preloaded; the sounds come after it is drawn, in
    # tessel-late.data (pre.js fetches it when the game asks; until then the game plays
    # silently and starts the music once it is there).
    set(preload "")
    set(preloaded "")
    foreach(dir res bgs nums strings)
        if(EXISTS ${TESSEL_WEB_RESOURCES}/${dir})
            list(APPEND preload "SHELL:--preload-file ${TESSEL_WEB_RESOURCES}/${dir}@/tessel/${dir}")
            file(GLOB_RECURSE dir_files CONFIGURE_DEPENDS ${TESSEL_WEB_RESOURCES}/${dir}/*)
            list(APPEND preloaded ${dir_files})
        endif()
    endforeach()
    # The faces of one script each (Chinese, and the Japanese, Korean and Arabic ones a
    # browser has no installed fonts for, cut by the same cook beside its resource tree) are
    # files of their own beside the page: it fetches the one its language draws with before
    # the game starts (shell.html), so an English player downloads none of them. The Latin
    # face and the licences stay in the package.
    set(faces ${TESSEL_WEB_RESOURCES}/fonts/font_fzcyt.ttf)
    get_filename_component(web_fonts ${TESSEL_WEB_RESOURCES}/../web-only/fonts ABSOLUTE)
    foreach(face web_ja web_ko web_arabic)
        list(APPEND faces ${web_fonts}/${face}.ttf)
    endforeach()
    foreach(face ${faces})
        if(NOT EXISTS ${face})
            message(FATAL_ERROR "no ${face}: cook the resources first")
        endif()
    endforeach()
    file(GLOB font_files CONFIGURE_DEPENDS ${TESSEL_WEB_RESOURCES}/fonts/*)
    foreach(file ${font_files})
        if(NOT file IN_LIST faces)
            get_filename_component(name ${file} NAME)
            list(APPEND preload "SHELL:--preload-file ${file}@/tessel/fonts/${name}")
            list(APPEND preloaded ${file})
        endif()
    endforeach()
    set(face_copies "")
    foreach(face ${faces})
        get_filename_component(name ${face} NAME)
        add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}
            COMMAND ${CMAKE_COMMAND} -E copy ${face} ${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}
            DEPENDS ${face} VERBATIM)
        list(APPEND face_copies ${CMAKE_CURRENT_BINARY_DIR}/fonts/${name})
    endforeach()
    add_custom_target(${target}_faces DEPENDS ${face_copies})
    add_dependencies(${target} ${target}_faces)
    if(EXISTS /usr/share/doc/fonts-noto-core/copyright)
        list(APPEND preload "SHELL:--preload-file /usr/share/doc/fonts-noto-core/copyright@/tessel/fonts/web_arabic-LICENSE.txt")
    endif()
    file(GLOB late_files CONFIGURE_DEPENDS ${TESSEL_WEB_RESOURCES}/sound/*)
    set(late ${CMAKE_CURRENT_BINARY_DIR}/tessel-late.data)
    add_custom_command(OUTPUT ${late}
        COMMAND ${Python3_EXECUTABLE} ${TESSEL_WEB_DIR}/pack-late.py ${late}
                ${TESSEL_WEB_RESOURCES}/sound /tessel/sound
        DEPENDS ${late_files} ${TESSEL_WEB_DIR}/pack-late.py VERBATIM)
    add_custom_target(${target}_late DEPENDS ${late})
    add_dependencies(${target} ${target}_late)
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
        -sEXPORTED_FUNCTIONS=_main,_tessel_web_dump,_tessel_web_back,_tessel_web_resize,_tessel_web_frame_stats,_tessel_web_keep,_tessel_web_files_arrived,_tessel_web_music_playing,_free
        -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS
        # SDL's audio needs these runtime helpers; a file keeps their '$' from the shell.
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TESSEL_WEB_DIR}/library-funcs.json)
    # A changed resource makes a new tessel.data, which the link writes.
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
        ${TESSEL_WEB_DIR}/shell.html ${TESSEL_WEB_DIR}/pre.js ${preloaded})
    tessel_web_page_files(${target})
endfunction()

# What the page ships beside the game: its service worker, the app manifest with the icons
# (drawn from the game's icon; the maskable one keeps the icon inside the circle a launcher
# may cut out of it) and the loading screen's titles (drawn from the menu's).
function(tessel_web_page_files target)
    find_program(RSVG_CONVERT rsvg-convert REQUIRED)
    set(out ${CMAKE_CURRENT_BINARY_DIR})
    set(icon ${PROJECT_SOURCE_DIR}/assets/desktop/tessel.svg)
    file(READ ${icon} svg)
    string(REGEX REPLACE "^.*<svg[^>]*>" "" inner "${svg}")
    string(REGEX REPLACE "</svg>.*$" "" inner "${inner}")
    set(maskable ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/web-icon-maskable.svg)
    file(WRITE ${maskable}.new "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n<rect width=\"256\" height=\"256\" fill=\"#6FA844\"/>\n<g transform=\"translate(48.64 48.64) scale(0.62)\">${inner}</g>\n</svg>\n")
    configure_file(${maskable}.new ${maskable} COPYONLY)
    set(outputs ${out}/sw.js ${out}/manifest.webmanifest)
    set(commands
        COMMAND ${CMAKE_COMMAND} -E copy ${TESSEL_WEB_DIR}/sw.js ${out}/sw.js
        COMMAND ${CMAKE_COMMAND} -E copy ${TESSEL_WEB_DIR}/manifest.webmanifest
            ${out}/manifest.webmanifest
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/icons ${out}/loading)
    foreach(size 180 192 512)
        list(APPEND commands COMMAND ${RSVG_CONVERT} -w ${size} -h ${size}
            -o ${out}/icons/icon-${size}.png ${icon})
        list(APPEND outputs ${out}/icons/icon-${size}.png)
    endforeach()
    list(APPEND commands COMMAND ${RSVG_CONVERT} -w 512 -h 512
        -o ${out}/icons/icon-maskable-512.png ${maskable})
    list(APPEND outputs ${out}/icons/icon-maskable-512.png)
    set(titles ${PROJECT_SOURCE_DIR}/assets/art/atlas/menu)
    list(APPEND commands
        COMMAND ${RSVG_CONVERT} -w 400 -o ${out}/loading/title_en.png ${titles}/menu_title_en.svg
        COMMAND ${RSVG_CONVERT} -w 400 -o ${out}/loading/title_zh.png ${titles}/menu_title.svg)
    list(APPEND outputs ${out}/loading/title_en.png ${out}/loading/title_zh.png)
    # Lossless drawings of flat colours: a palette loses nothing one can see, and halves them.
    find_program(PNGQUANT pngquant REQUIRED)
    foreach(png ${outputs})
        if(png MATCHES "\\.png$")
            # (98 and 99: not smaller, or not within the quality; the picture stays as drawn.)
            list(APPEND commands COMMAND sh -c "\"$0\" --quality=93-100 --speed 1 --strip --force --skip-if-larger --output \"$1\" -- \"$1\" || [ $? -ge 98 ]"
                ${PNGQUANT} ${png})
        endif()
    endforeach()
    add_custom_command(OUTPUT ${outputs} ${commands}
        DEPENDS ${TESSEL_WEB_DIR}/sw.js ${TESSEL_WEB_DIR}/manifest.webmanifest ${icon} ${maskable}
            ${titles}/menu_title_en.svg ${titles}/menu_title.svg
        VERBATIM)
    add_custom_target(${target}_page_files DEPENDS ${outputs})
    add_dependencies(${target} ${target}_page_files)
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
