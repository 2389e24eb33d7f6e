# One bounded fuzz run, the same every time: the checked-in seeds are copied to a fresh corpus
# folder, which the run may add to but no later run reads, and the run has a fixed seed. A failing
# input is saved under the artifact prefix, to be run again by hand.
#
# cmake -DFUZZER=<program> -DSEEDS=<folder> -DCORPUS=<folder> -DARTIFACTS=<prefix>
#       -DRUNS=<n> -DMAX_LEN=<bytes> -P run_fuzz.cmake
foreach(setting FUZZER SEEDS CORPUS ARTIFACTS RUNS MAX_LEN)
    if(NOT DEFINED ${setting})
        message(FATAL_ERROR "run_fuzz.cmake: ${setting} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${CORPUS}")
file(MAKE_DIRECTORY "${CORPUS}")
file(GLOB seeds "${SEEDS}/*")
if(seeds)
    file(COPY ${seeds} DESTINATION "${CORPUS}")
endif()
execute_process(
    COMMAND "${FUZZER}" -runs=${RUNS} -seed=1 -max_len=${MAX_LEN}
            -artifact_prefix=${ARTIFACTS} "${CORPUS}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed: ${result}")
endif()
