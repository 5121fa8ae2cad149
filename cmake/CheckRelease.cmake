# The release program carries none of the developer tools: its command line has no scene option, and none of
# the developer screens or panels is in it at all.
execute_process(COMMAND ${BIN}/plovertide --scene costume-tool RESULT_VARIABLE status ERROR_VARIABLE said
                OUTPUT_QUIET)
if(status EQUAL 0 OR NOT said MATCHES "no option --scene")
  message(FATAL_ERROR "plovertide took --scene: ${said}")
endif()
execute_process(COMMAND ${BIN}/plovertide --help OUTPUT_VARIABLE help)
if(help MATCHES "--scene")
  message(FATAL_ERROR "plovertide --help offers --scene")
endif()
file(STRINGS ${BIN}/plovertide found REGEX "AdminPopup|BalanceAdmin|DevOverlay|TimeChecker|DevInfoManager|AddItemPopup|ElapseTimePopup|CostumeToolManager|CostumeCameraController|AuthSampleTest|DocumentStoreTest|RemoteConfigTest2|NavMeshBakeHelper|GoldPathTest|JumpTestManager|cinemaController|GraphicTestAdmin|UnlockFPSLimit|PerformanceCheck|GraphicsTestScene|CatAnimatorTest|CostumePartListItem|CostumeToolUI|ThumbnailCamera|CostumeTest")
if(found)
  list(GET found 0 first)
  message(FATAL_ERROR "plovertide holds a developer tool: ${first}")
endif()
# The developer build lists its scenes.
execute_process(COMMAND ${BIN}/plovertide-dev --help OUTPUT_VARIABLE devHelp)
if(NOT devHelp MATCHES "--scene costume-tool")
  message(FATAL_ERROR "plovertide-dev --help does not list its scenes")
endif()
