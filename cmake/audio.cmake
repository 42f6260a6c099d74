# Defines the target bake_audio, which renders every tune and effect to ${MARMALOO_DATA_DIR}/audio/NAME.ogg
# and lists them in index.tsv there. See docs/sound.md.

# Plays the scores on the sound font.
pkg_check_modules(fluidsynth REQUIRED IMPORTED_TARGET fluidsynth)
add_executable(marmaloo-perform tools/perform/main.cpp)
target_link_libraries(marmaloo-perform PRIVATE PkgConfig::fluidsynth)

function(marmaloo_add_audio_target)
    set(assets "${PROJECT_SOURCE_DIR}/assets/audio")
    set(scripts "${PROJECT_SOURCE_DIR}/scripts/audio")
    file(GLOB tunes CONFIGURE_DEPENDS "${assets}/music/*.abc")
    file(GLOB effects CONFIGURE_DEPENDS "${assets}/effects/*.abc" "${assets}/effects/*.sox")
    file(GLOB recipe_parts CONFIGURE_DEPENDS "${assets}/effects/parts/*.sox")

    set(names "")
    set(clips "")
    foreach(source IN LISTS tunes effects)
        get_filename_component(name "${source}" NAME_WLE)
        if(name IN_LIST names)
            message(FATAL_ERROR "${source}: there is another clip named ${name}")
        endif()

        set(kind effect)
        if(source IN_LIST tunes)
            set(kind tune)
        endif()
        set(inputs "${scripts}/score.sh" marmaloo-perform)
        if(source MATCHES "\\.sox$")
            set(inputs "${scripts}/recipe.sh" ${recipe_parts})
        endif()

        set(clip "${MARMALOO_DATA_DIR}/audio/${name}.ogg")
        add_custom_command(
            OUTPUT "${clip}"
            COMMAND ${CMAKE_COMMAND} -E env MARMALOO_PERFORM=$<TARGET_FILE:marmaloo-perform>
                "${scripts}/bake" ${kind} "${source}" "${clip}"
            DEPENDS "${source}" "${scripts}/bake" ${inputs}
            COMMENT "Baking ${kind} ${name}"
            VERBATIM)
        list(APPEND names "${name}")
        list(APPEND clips "${clip}")
    endforeach()

    set(index "${MARMALOO_DATA_DIR}/audio/index.tsv")
    add_custom_command(
        OUTPUT "${index}"
        COMMAND "${scripts}/index" "${MARMALOO_DATA_DIR}" ${names}
        DEPENDS ${clips} "${scripts}/index"
        COMMENT "Listing the sounds"
        VERBATIM)
    add_custom_target(bake_audio DEPENDS "${index}")
endfunction()

marmaloo_add_audio_target()
