# Runs stickwright headless from an empty data directory with a scripted input file, then checks
# that the files the run leaves there hold the expected text.
#   -DAPP=stickwright -DSCRIPT=walk.txt -DFRAMES=N -DOUT=dir -DEXPECT="file|text;file|text"
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${APP} --headless --frames ${FRAMES} --input ${SCRIPT} --data-dir ${OUT}/data
                        --screenshot-every 10 ${OUT}/shots
                RESULT_VARIABLE run_result OUTPUT_QUIET ERROR_QUIET)
if(NOT run_result EQUAL 0)
  message(FATAL_ERROR "stickwright exited with ${run_result}")
endif()
foreach(pair IN LISTS EXPECT)
  string(FIND "${pair}" "|" bar)
  string(SUBSTRING "${pair}" 0 ${bar} name)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${pair}" ${from} -1 text)
  if(NOT EXISTS ${OUT}/data/${name})
    message(FATAL_ERROR "the run left no ${name}")
  endif()
  file(READ ${OUT}/data/${name} content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name} lacks ${text}:\n${content}")
  endif()
endforeach()
