# Sounds are baked at build time: every sox recipe (.sox) and ABC score (.abc) under a source folder becomes an Ogg
# clip at the same relative place under the build folder. A clip is rebuilt only when its source (or the baker)
# changes. Needs sox, abc2midi, fluidsynth and the FluidR3 mono soundfont (scripts/packages.txt).

file(GLOB gs_bake_sound_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/sound/*.cpp)
add_executable(greenstripe-bake-sound ${gs_bake_sound_sources})
target_link_libraries(greenstripe-bake-sound PRIVATE PkgConfig::STB)

find_file(GS_SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 NO_DEFAULT_PATH)
if(NOT GS_SOUNDFONT)
  message(WARNING "FluidR3Mono_GM.sf3 not found (package fluidr3mono-gm-soundfont): ABC scores cannot be baked")
  set(GS_SOUNDFONT "")
endif()

# gs_bake_sounds(TARGET SOURCE_DIR OUTPUT_DIR): one always-built target that bakes every sound under SOURCE_DIR.
function(gs_bake_sounds TARGET SOURCE_DIR OUTPUT_DIR)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${SOURCE_DIR}/*.sox ${SOURCE_DIR}/*.abc)
  set(outputs)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
    string(REGEX REPLACE "\\.(sox|abc)$" ".ogg" relative_out ${relative})
    set(output ${OUTPUT_DIR}/${relative_out})
    add_custom_command(OUTPUT ${output}
      COMMAND greenstripe-bake-sound --soundfont "${GS_SOUNDFONT}" ${source} ${output}
      DEPENDS ${source} greenstripe-bake-sound
      COMMENT "Baking sound ${relative}"
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${TARGET} ALL DEPENDS ${outputs})
endfunction()

gs_bake_sounds(bake_sounds ${CMAKE_SOURCE_DIR}/content/audio ${CMAKE_BINARY_DIR}/content/audio)
if(GS_TESTS)
  gs_bake_sounds(bake_test_sounds ${CMAKE_SOURCE_DIR}/tests/engine/audio/fixtures
    ${CMAKE_BINARY_DIR}/tests/engine/audio/fixtures)
endif()
