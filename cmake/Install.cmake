# What `cmake --install build --prefix PREFIX` puts where desktops and software centres look: the program in bin/, its
# assets and baked art and sound in share/games/quellan7/, and the desktop entry, icon and metainfo. The program finds its
# data relative to where it stands, so the installed tree may be moved. The saved game goes to share/quellan7/ of the
# user's data folder, which no install touches: deleting it starts the game over.
set(app_id com.vornelcraft.quellan7)

install(TARGETS quellan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${INSTALLED_DATA}/assets)
install(DIRECTORY ${CMAKE_BINARY_DIR}/baked/ DESTINATION ${INSTALLED_DATA}/baked)

# The icon is drawn once as SVG and baked at the sizes that desktops look for first.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_source ${CMAKE_SOURCE_DIR}/packaging/${app_id}.svg)
set(icons ${CMAKE_BINARY_DIR}/icons)
set(icon_outputs)
foreach(size 32 48 64 128 256 512)
  set(output ${icons}/${size}x${size}/apps/${app_id}.png)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icons}/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${icon_source} -o ${output}
    DEPENDS ${icon_source}
    COMMENT "Drawing the ${size} pixel icon")
  list(APPEND icon_outputs ${output})
endforeach()
# The window wears the same drawing, from the baked data, where the program finds it built and installed alike.
set(window_icon ${CMAKE_BINARY_DIR}/baked/icon.png)
add_custom_command(OUTPUT ${window_icon}
  COMMAND ${RSVG_CONVERT} -w 128 -h 128 ${icon_source} -o ${window_icon}
  DEPENDS ${icon_source}
  COMMENT "Drawing the window's icon")
add_custom_target(icons ALL DEPENDS ${icon_outputs} ${window_icon})
# ./play builds the program alone, and an install after it needs the icons too.
add_dependencies(quellan icons)

set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(DIRECTORY ${icons}/ DESTINATION ${hicolor})
install(FILES ${icon_source} DESTINATION ${hicolor}/scalable/apps)
# A desktop session's PATH may lack the prefix's bin/, such as ~/.local/bin until the next login after it is first made,
# so the menu entry names the program by its whole path, which only the install knows (cmake/DesktopEntry.cmake).
install(CODE "
  set(entry_source [[${CMAKE_SOURCE_DIR}/packaging/${app_id}.desktop]])
  set(program [[${CMAKE_INSTALL_BINDIR}/quellan]])
  set(applications [[${CMAKE_INSTALL_DATADIR}/applications]])
  include([[${CMAKE_SOURCE_DIR}/cmake/DesktopEntry.cmake]])")
install(FILES packaging/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
