# Installs the game under a prefix, and makes its Debian package (scripts/package).
#
# The save lives in $XDG_DATA_HOME/marmaloo, ~/.local/share/marmaloo by default, and a player starts afresh by deleting
# that folder. So the data has a folder of another name, which no prefix can make the same as the save folder: not even
# ~/.local, whose share is the save's parent too.
set(MARMALOO_DATA_DESTINATION share/marmaloo-data)
# Where earlier versions put the data, which for the prefix ~/.local was the save folder itself.
set(MARMALOO_OLD_DATA_DESTINATION share/marmaloo)

# The steps of the install script below know only what is handed to them here.
install(CODE "set(data_destination \"${MARMALOO_DATA_DESTINATION}\")
    set(old_data_destination \"${MARMALOO_OLD_DATA_DESTINATION}\")
    set(built_data \"${MARMALOO_DATA_DIR}\")")

# Refuses a prefix that puts the data inside the installing player's save folder, or the save folder inside the data,
# before anything is copied: deleting the one would take the other with it. A link in either path is followed first.
install(CODE [[
    # As far as the path exists; the install makes the rest.
    function(resolve_links path out)
        set(rest "")
        while(NOT EXISTS "${path}")
            cmake_path(GET path FILENAME name)
            cmake_path(GET path PARENT_PATH path)
            set(rest "${name}/${rest}")
        endwhile()
        file(REAL_PATH "${path}" real)
        set(${out} "${real}/${rest}" PARENT_SCOPE)
    endfunction()
    if(DEFINED ENV{XDG_DATA_HOME} AND IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
        set(save "$ENV{XDG_DATA_HOME}/marmaloo")
    elseif(DEFINED ENV{HOME} AND NOT "$ENV{HOME}" STREQUAL "")
        set(save "$ENV{HOME}/.local/share/marmaloo")
    endif()
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    set(data "${prefix}/${data_destination}")
    if(save)
        resolve_links("${save}" save)
        resolve_links("${data}" data)
        cmake_path(IS_PREFIX save "${data}" NORMALIZE data_in_save)
        cmake_path(IS_PREFIX data "${save}" NORMALIZE save_in_data)
        if(data_in_save OR save_in_data)
            message(FATAL_ERROR "The prefix ${CMAKE_INSTALL_PREFIX} would put the game's data, ${data}, and the save "
                "folder, ${save}, one inside the other, so that starting afresh would delete the game. Choose "
                "another prefix, such as ~/.local.")
        endif()
    endif()
]])

# The data goes in before the program, and the old data goes last, so that an upgrade stopped between any two steps
# leaves a program that finds the data it reads.
install(DIRECTORY ${MARMALOO_DATA_DIR}/ DESTINATION ${MARMALOO_DATA_DESTINATION})
install(TARGETS marmaloo)
install(FILES packaging/marmaloo.desktop DESTINATION share/applications)
install(FILES packaging/marmaloo.svg DESTINATION share/icons/hicolor/scalable/apps)
# Who made what, with the licences of the fonts and the sound font that the game carries, and what each version
# changed, compressed as Debian has it.
add_custom_command(OUTPUT changelog.gz DEPENDS packaging/changelog
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog changelog
    COMMAND gzip -9 --no-name --force changelog VERBATIM)
add_custom_target(changelog DEPENDS changelog.gz)
add_dependencies(marmaloo changelog)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION share/doc/marmaloo)

# An upgrade removes the data that an earlier version left in the old folder, by the names that the data has, so that
# the save beside it (prefs.json, its backup and any damaged copies) is all that stays. The index of the pictures,
# which marks the old data, goes last, so that the next install finishes a clearing that was stopped.
install(CODE [[
    set(old "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${old_data_destination}")
    if(EXISTS "${old}/art/index.tsv")
        message(STATUS "Removing the data of an earlier version from ${old}")
        file(GLOB names RELATIVE "${built_data}" "${built_data}/*")
        list(REMOVE_ITEM names art)
        list(TRANSFORM names PREPEND "${old}/")
        file(GLOB pictures "${old}/art/*")
        list(REMOVE_ITEM pictures "${old}/art/index.tsv")
        file(REMOVE_RECURSE ${names} ${pictures})
        file(REMOVE_RECURSE "${old}/art")
    endif()
]])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marmaloo)
set(CPACK_PACKAGE_CONTACT "Marmaloo developers <developers@marmaloo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual restaurant game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Cook, plate and serve your way through six restaurants of forty levels
each, from a food truck to a Thai kitchen, before the customers lose their
patience. In Chinese and English.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens OpenGL by name when the window is made, out of sight of the libraries that the program links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri")
# The dialog of a game that cannot start draws its text in the display's core fonts, and shows nothing without them.
# Debian lets a package only recommend fonts of the display, which may be another computer's; apt installs what a
# package recommends.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xfonts-base)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
# Moves the program to where Debian keeps its games.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian-layout.cmake)
# The package needs only the game built, not the tests that `all` holds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
