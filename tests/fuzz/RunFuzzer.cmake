# Runs a libFuzzer target for a fixed count of inputs from its seed corpus:
#   cmake -DFUZZER=… -DSEEDS=… -DWORK=… -DRUNS=… -P RunFuzzer.cmake
# What it finds new goes into WORK, emptied first, so the seeds stay the
# game's own files and every run starts alike; a crash, a leak, a hang or a
# failed check fails the test, its input left in WORK.
foreach(variable FUZZER SEEDS WORK RUNS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "RunFuzzer.cmake: ${variable} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -timeout=10 -max_total_time=90 -print_final_stats=1
          -artifact_prefix=${WORK}/ ${WORK}/corpus ${SEEDS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found something (exit ${result}); the input is in ${WORK}")
endif()
