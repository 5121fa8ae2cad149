# The game reads everything from build/assets. Folders that are used as they are written are linked there, so
# an edit shows at the next start; the rest is compiled.
set(pt_asset_dir ${CMAKE_BINARY_DIR}/assets)
set(pt_plain_asset_folders animators backend catalogue effects icons layouts materials scenes shaders templates)

file(MAKE_DIRECTORY ${pt_asset_dir})
foreach(folder IN LISTS pt_plain_asset_folders)
  file(RELATIVE_PATH source ${pt_asset_dir} ${PROJECT_SOURCE_DIR}/assets/${folder})
  file(CREATE_LINK ${source} ${pt_asset_dir}/${folder} SYMBOLIC)
endforeach()

# The compiler knows what is out of date, so it runs every time.
add_custom_target(assets ALL
  COMMAND assetc build ${PROJECT_SOURCE_DIR}/assets ${pt_asset_dir}
  COMMENT "Compiling assets")

add_custom_target(strings ALL
  COMMAND mergestrings ${PROJECT_SOURCE_DIR}/assets/strings ${pt_asset_dir}/strings
  COMMENT "Merging strings")
add_dependencies(assets strings)

# The game carries its own copy of the English texts, for a table that has gone missing or been damaged.
set(pt_built_in_strings ${CMAKE_BINARY_DIR}/generated/BuiltInEnglishStrings.cpp)
file(GLOB pt_english_strings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/strings/English/*.tsv)
add_custom_command(OUTPUT ${pt_built_in_strings}
  COMMAND mergestrings --built-in ${PROJECT_SOURCE_DIR}/assets/strings ${pt_built_in_strings}
  DEPENDS mergestrings ${pt_english_strings}
  COMMENT "Building the English texts into the game")
target_sources(pt_game PRIVATE ${pt_built_in_strings})
