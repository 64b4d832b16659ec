# housetool on real files: "new" writes an untitled house of 45716 bytes, "roundtrip" copies the fixture house byte
# for byte, "dump" shows what was read, "calc" prints the results of the plan a house stores as current. Run by CTest
# with TOOL, DATA and WORK set.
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

# Plan 1 of the calc fixture, two storeys of 64 m² by the floor-area method: Qr 0.72 × 64 and 0.28 × 1.37 × 64 kN.
run(calc ${DATA}/house-calc.kzm)
string(JSON qr1 GET "${out}" qr 1 0)
string(JSON qr2 GET "${out}" qr 1 1)
if(NOT (qr1 GREATER 46.0799 AND qr1 LESS 46.0801 AND qr2 GREATER 24.5503 AND qr2 LESS 24.5505))
    message(FATAL_ERROR "calc gives Qr ${qr1} and ${qr2} kN")
endif()
# The evaluation's members follow the engine's: a missing one fails the read.
string(JSON score GET "${out}" score 0 1 0)
# N, T and the hardware class of the columns, one list per floor of the plan.
foreach(member nchiX nchiY hikinukiX hikinukiY kanamono)
    string(JSON floors LENGTH "${out}" ${member})
    if(NOT floors EQUAL 2)
        message(FATAL_ERROR "calc gives ${member} for ${floors} floors, not 2")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
