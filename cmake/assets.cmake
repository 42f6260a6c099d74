# Bakes assets/ into the data folder that the game reads. Every file has a rule of its own, so a change to one sheet
# renders that sheet alone.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(MARMALOO_FONT SmileySans-Oblique.ttf PATHS /usr/share/fonts/truetype/smiley-sans REQUIRED)
find_file(MARMALOO_FALLBACK_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)

marmaloo_layer(artindex tools/artindex fmt::fmt pugixml::pugixml)
target_include_directories(artindex PUBLIC tools)
add_executable(marmaloo-artindex tools/artindex/main.cpp)
target_link_libraries(marmaloo-artindex PRIVATE artindex)

function(marmaloo_copy source output)
    add_custom_command(OUTPUT ${output} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} VERBATIM)
endfunction()

function(marmaloo_render sheet output)
    cmake_path(GET output PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${output} DEPENDS ${sheet}
        COMMAND ${RSVG_CONVERT} --zoom 1.5 ${sheet} --output ${output} VERBATIM)
endfunction()

# Deletes what the target made before and makes no longer, so that a renamed scene does not live on.
function(marmaloo_remove_stale target)
    set(stale ${MARMALOO_OUTPUTS_${target}})
    list(REMOVE_ITEM stale ${ARGN})
    if(stale)
        file(REMOVE ${stale})
    endif()
    set(MARMALOO_OUTPUTS_${target} ${ARGN} CACHE INTERNAL "")
endfunction()

# Adds a target that bakes the scenes, rigs, tables and art under `from` into `to`.
function(marmaloo_bake target from to)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${from}
        ${from}/scenes/* ${from}/rigs/* ${from}/data/* ${from}/config.json)
    foreach(file IN LISTS files)
        marmaloo_copy(${from}/${file} ${to}/${file})
        list(APPEND outputs ${to}/${file})
    endforeach()

    file(GLOB sheets CONFIGURE_DEPENDS ${from}/art/*/*.svg)
    foreach(sheet IN LISTS sheets)
        file(RELATIVE_PATH picture ${from} ${sheet})
        cmake_path(REPLACE_EXTENSION picture png)
        marmaloo_render(${sheet} ${to}/${picture})
        list(APPEND outputs ${to}/${picture})
    endforeach()

    file(MAKE_DIRECTORY ${to}/art)
    add_custom_command(OUTPUT ${to}/art/index.tsv DEPENDS marmaloo-artindex ${sheets}
        COMMAND marmaloo-artindex ${to}/art/index.tsv ${sheets} VERBATIM)
    list(APPEND outputs ${to}/art/index.tsv)

    marmaloo_remove_stale(${target} ${outputs})
    add_custom_target(${target} DEPENDS ${outputs})
endfunction()

marmaloo_bake(bake_files ${PROJECT_SOURCE_DIR}/assets ${MARMALOO_DATA_DIR})
marmaloo_copy(${MARMALOO_FONT} ${MARMALOO_DATA_DIR}/font.ttf)
marmaloo_copy(${MARMALOO_FALLBACK_FONT} ${MARMALOO_DATA_DIR}/font-fallback.ttf)
marmaloo_render(${PROJECT_SOURCE_DIR}/packaging/marmaloo.svg ${MARMALOO_DATA_DIR}/icon.png)
include(cmake/audio.cmake)
include(cmake/levels.cmake)

add_custom_target(assets ALL
    DEPENDS ${MARMALOO_DATA_DIR}/font.ttf ${MARMALOO_DATA_DIR}/font-fallback.ttf ${MARMALOO_DATA_DIR}/icon.png)
add_dependencies(assets bake_files bake_audio bake_levels)
