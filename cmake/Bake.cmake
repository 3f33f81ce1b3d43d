# Turns the art and sound sources into build/baked, one file at a time.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
set(baked ${CMAKE_BINARY_DIR}/baked)
set(outputs)

file(GLOB shared_art CONFIGURE_DEPENDS assets/art/shared/*.svg)
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/art/*.svg)
list(FILTER sheets EXCLUDE REGEX "^art/shared/")
foreach(sheet IN LISTS sheets)
  string(REGEX REPLACE "\\.svg$" "" folder ${baked}/${sheet})
  add_custom_command(OUTPUT ${folder}/sheet.json
    COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/bake/art.py ${CMAKE_SOURCE_DIR}/assets/${sheet} ${folder}
            --halve $<TARGET_FILE:halve>
    DEPENDS assets/${sheet} ${shared_art} tools/bake/art.py halve
    COMMENT "Drawing ${sheet}")
  list(APPEND outputs ${folder}/sheet.json)
endforeach()

file(MAKE_DIRECTORY ${baked}/sound)
file(GLOB sounds CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/sound/*.sfx assets/sound/*.abc)
foreach(sound IN LISTS sounds)
  string(REGEX REPLACE "\\.sfx$" ".wav" output ${baked}/${sound})
  string(REGEX REPLACE "\\.abc$" ".ogg" output ${output})
  add_custom_command(OUTPUT ${output}
    COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/bake/sound.py ${CMAKE_SOURCE_DIR}/assets/${sound} ${output}
    DEPENDS assets/${sound} tools/bake/sound.py
    COMMENT "Recording ${sound}")
  list(APPEND outputs ${output})
endforeach()

add_custom_target(assets ALL DEPENDS ${outputs})
