# Writes the level tables and guest files from the plan in assets/levels.
file(GLOB levelgen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/levelgen/*.cpp)
# It takes the readers it shares with the game as sources, so that no other change to the game rebuilds it.
add_executable(marmaloo-levelgen ${levelgen_sources}
    ${PROJECT_SOURCE_DIR}/src/engine/core/text.cpp
    ${PROJECT_SOURCE_DIR}/src/game/foundation/data/shop_upgrade_data.cpp
    ${PROJECT_SOURCE_DIR}/src/game/foundation/data/text_table.cpp)
target_include_directories(marmaloo-levelgen PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(marmaloo-levelgen PRIVATE fmt::fmt)
# Fused multiply-adds would round differently, and so give other levels, on some processors.
target_compile_options(marmaloo-levelgen PRIVATE -ffp-contract=off)

file(GLOB level_plan CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/assets/levels/*.tsv
    ${PROJECT_SOURCE_DIR}/assets/data/restaurants.tsv
    ${PROJECT_SOURCE_DIR}/assets/data/*/items.tsv)
# The challenge's level table is written last, and stands for all the files.
set(last_level_table ${MARMALOO_DATA_DIR}/data/Activity/levels.tsv)
add_custom_command(OUTPUT ${last_level_table} DEPENDS marmaloo-levelgen ${level_plan}
    COMMAND marmaloo-levelgen ${PROJECT_SOURCE_DIR}/assets ${MARMALOO_DATA_DIR}/data VERBATIM)
add_custom_target(bake_levels DEPENDS ${last_level_table})
