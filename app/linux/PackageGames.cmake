# Run by CPack on the staged package tree: Debian keeps the programs of a game in /usr/games
# (policy 11.11), while an install under any other prefix keeps them in bin/, on the PATH.
# The game finds its resources from either place (../share/tessel), and pbrain-tessel is a
# relative link, so the three move together.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(GLOB programs RELATIVE ${root}/bin ${root}/bin/*)
if(NOT programs)
    message(FATAL_ERROR "no programs in ${root}/bin to move to games/")
endif()
file(MAKE_DIRECTORY ${root}/games)
foreach(program ${programs})
    file(RENAME ${root}/bin/${program} ${root}/games/${program})
endforeach()
file(REMOVE_RECURSE ${root}/bin)  # empty by now
