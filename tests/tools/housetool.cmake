# housetool on real files: "new" writes an untitled house of 45716 bytes, "roundtrip" copies the fixture house byte
# for byte, "dump" shows what was read. Run by CTest with TOOL, DATA and WORK set.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
    execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "housetool ${ARGN} failed (${rc}): ${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

run(new ${WORK}/empty.kzm)
file(SIZE ${WORK}/empty.kzm size)
if(NOT size EQUAL 45716)
    message(FATAL_ERROR "an untitled house takes ${size} bytes, not 45716")
endif()

run(roundtrip ${DATA}/house-full.kzm ${WORK}/copy.kzm)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DATA}/house-full.kzm ${WORK}/copy.kzm RESULT_VARIABLE same)
if(NOT same EQUAL 0)
    message(FATAL_ERROR "roundtrip changed the house file")
endif()

run(dump ${WORK}/copy.kzm)
string(FIND "${out}" "name=\"和室 6帖（南）\"" at)
if(at EQUAL -1)
    message(FATAL_ERROR "dump does not show the room name")
endif()
file(REMOVE_RECURSE ${WORK})
