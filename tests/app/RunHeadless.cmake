# Runs stickwright headless for three frames and checks the screenshot it writes.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${APP} --headless --frames 3 --screenshot ${OUT}/out.png --data-dir ${OUT}/data
                RESULT_VARIABLE run_result)
if(NOT run_result EQUAL 0)
  message(FATAL_ERROR "stickwright exited with ${run_result}")
endif()
execute_process(COMMAND ${CHECK} ${OUT}/out.png 540 960 RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "out.png is not a valid 540x960 screenshot")
endif()
