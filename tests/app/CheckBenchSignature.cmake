# Runs `tessel-ai bench` and compares its "Nodes searched" with the number kept in
# bench/signature: a change to the search must change that file in the same commit.
# cmake -DAI=path/to/tessel-ai -DSIGNATURE=path/to/bench/signature -P CheckBenchSignature.cmake
execute_process(COMMAND ${AI} bench OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tessel-ai bench failed with status ${rc}")
endif()
string(REGEX MATCH "Nodes searched: ([0-9]+)" found "${out}")
if(NOT found)
    message(FATAL_ERROR "no 'Nodes searched' line in:\n${out}")
endif()
set(nodes ${CMAKE_MATCH_1})
file(READ ${SIGNATURE} kept)
string(STRIP "${kept}" kept)
if(NOT nodes STREQUAL kept)
    message(FATAL_ERROR "Nodes searched is ${nodes}, bench/signature says ${kept}: "
                        "the search changed; if that is meant, write the new number there "
                        "and say so in the commit")
endif()
message(STATUS "Nodes searched ${nodes} matches bench/signature")
