# Sprites are drawn in SVG under content/. At build time each is rendered to a PNG in build/content/ and each folder's
# sprites are packed into one atlas: content/ui/sprites/*.svg become build/content/ui/sprites.atlas.png and
# build/content/ui/sprites.atlas.json. A large unsliced sprite stays in its own PNG, which the index names.
# Commands run without a shell, and only when a source changed.

find_program(GS_RSVG_CONVERT rsvg-convert REQUIRED)

add_executable(greenstripe-bake-sprites ${CMAKE_SOURCE_DIR}/tools/bake/SpriteBake.cpp)
target_link_libraries(greenstripe-bake-sprites PRIVATE engine_render PkgConfig::STB)
set_target_properties(greenstripe-bake-sprites PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# Pixels per SVG unit; the same number as SpriteAtlas::SCALE.
set(GS_SPRITE_SCALE 2)

file(GLOB_RECURSE gs_sprite_svgs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*.svg)
list(SORT gs_sprite_svgs)
set(gs_sprite_folders)
foreach(svg ${gs_sprite_svgs})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/content ${svg})
  get_filename_component(folder ${rel} DIRECTORY)
  string(REGEX REPLACE "\\.svg$" ".png" png_rel ${rel})
  set(png ${CMAKE_BINARY_DIR}/content/${png_rel})
  get_filename_component(png_dir ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND ${GS_RSVG_CONVERT} --zoom ${GS_SPRITE_SCALE} --output ${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Sprite ${rel}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "${folder}" key)
  list(APPEND gs_sprite_folders ${folder})
  list(APPEND gs_sprite_args_${key} ${svg} ${png})
  list(APPEND gs_sprite_pngs_${key} ${png})
  list(APPEND gs_sprite_svgs_${key} ${svg})
endforeach()
list(REMOVE_DUPLICATES gs_sprite_folders)

set(gs_sprite_atlases)
foreach(folder ${gs_sprite_folders})
  string(MAKE_C_IDENTIFIER "${folder}" key)
  set(atlas ${CMAKE_BINARY_DIR}/content/${folder}.atlas)
  add_custom_command(OUTPUT ${atlas}.png ${atlas}.json
    COMMAND greenstripe-bake-sprites ${atlas}.png ${atlas}.json ${gs_sprite_args_${key}}
    DEPENDS greenstripe-bake-sprites ${gs_sprite_pngs_${key}} ${gs_sprite_svgs_${key}}
    COMMENT "Sprite atlas ${folder}"
    VERBATIM)
  list(APPEND gs_sprite_atlases ${atlas}.png ${atlas}.json)
endforeach()

add_custom_target(sprites ALL DEPENDS ${gs_sprite_atlases})
