include(GNUInstallDirs)

set(pt_installed_assets ${CMAKE_INSTALL_DATADIR}/plovertide/assets)
install(TARGETS plovertide)
list(JOIN pt_plain_asset_folders "|" linked)
install(DIRECTORY ${pt_asset_dir}/ DESTINATION ${pt_installed_assets}
  REGEX "/assets/(${linked}|\\.[^/]*)$" EXCLUDE)
foreach(folder IN LISTS pt_plain_asset_folders)
  install(DIRECTORY assets/${folder} DESTINATION ${pt_installed_assets})
endforeach()
install(FILES cmake/plovertide.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icons/Logo/app.svg RENAME plovertide.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
