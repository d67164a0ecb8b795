# Runs the host headless through one scripted run and checks it.
#   -DHOST=vantelle-host -DCHECK=vantelle-host-check -DRUN=runs/windows.run -DFRAMES=N -DOUT=dir
# The run file's input lines (taps, keys, drags) become the input script; every tenth frame is
# written as a screenshot; the checker then reads the screenshots and the log against the run file.
set(EVERY 10)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(STRINGS ${RUN} lines)
set(script "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9]+[ \t]+(tap|key|drag)[ \t]")
    string(APPEND script "${line}\n")
  endif()
endforeach()
file(WRITE ${OUT}/input.txt "${script}")
execute_process(COMMAND ${HOST} --headless --frames ${FRAMES} --input ${OUT}/input.txt --data-dir ${OUT}/data
                        --screenshot-every ${EVERY} ${OUT}/shots
                RESULT_VARIABLE run_result OUTPUT_QUIET ERROR_FILE ${OUT}/host.log)
if(NOT run_result EQUAL 0)
  file(READ ${OUT}/host.log log)
  message(FATAL_ERROR "vantelle-host exited with ${run_result}:\n${log}")
endif()
execute_process(COMMAND ${CHECK} ${RUN} ${OUT}/shots ${OUT}/host.log ${EVERY} RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the run ${RUN} failed its checks; screenshots and log in ${OUT}")
endif()
