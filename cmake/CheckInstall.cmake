# Installs into a scratch folder and checks that the tree can be started from a desktop.
#   cmake -DBUILD=<build folder> -DPREFIX=<scratch folder> -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the install failed")
endif()
foreach(file
    bin/plovertide
    share/applications/plovertide.desktop
    share/icons/hicolor/scalable/apps/plovertide.svg
    share/plovertide/assets/scenes/main.json
    share/plovertide/assets/strings/English.tsv)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the installed tree lacks ${file}")
  endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/plovertide.desktop entry)
foreach(line "Exec=plovertide" "Icon=plovertide")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
