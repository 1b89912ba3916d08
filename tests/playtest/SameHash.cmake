# Plays a route twice with one seed and fails unless both runs pass and print
# the same world hash: nothing in the run may hang on the wall clock. With
# SHOTS set, the second run draws in a real window and saves its pictures
# there: what the screen shows may not change the game either.
#   cmake -DPLAYTEST=... -DROUTE=name -DSEED=n [-DSHOTS=dir] -P SameHash.cmake
foreach(run 1 2)
    set(drawn "")
    if(run EQUAL 2 AND SHOTS)
        set(drawn --shots ${SHOTS})
    endif()
    execute_process(COMMAND ${PLAYTEST} route ${ROUTE} --seed ${SEED} ${drawn}
        RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "run ${run} of ${ROUTE} failed:\n${out}${err}")
    endif()
    string(REGEX MATCH "ok ${ROUTE} frames=[0-9]+ hash=[0-9a-f]+" line "${out}")
    if(NOT line)
        message(FATAL_ERROR "run ${run} of ${ROUTE} printed no hash:\n${out}")
    endif()
    set(line${run} "${line}")
endforeach()
if(NOT line1 STREQUAL line2)
    if(SHOTS)
        message(FATAL_ERROR "drawn and headless, two outcomes (diff the files of `playtest route ${ROUTE} --trace FILE`, "
                            "with and without --shots):\n  headless: ${line1}\n  drawn:    ${line2}")
    endif()
    message(FATAL_ERROR "one seed, two outcomes:\n  ${line1}\n  ${line2}")
endif()
message(STATUS "${line1}, twice")
