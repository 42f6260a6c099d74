# Run by CPack on the files of the Debian package before they are packed. Debian keeps its games in /usr/games, on
# every player's PATH, where the install into any other prefix puts the program in bin.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/marmaloo" "${usr}/games/marmaloo")
file(GLOB left "${usr}/bin/*")
if(NOT left)
    file(REMOVE_RECURSE "${usr}/bin")
endif()
