# housetool on real files: "new" writes an untitled house of 45716 bytes, "roundtrip" copies the fixture house byte
# for byte, "dump" shows what was read, "calc" prints the results of the plan a house stores as current. Run by CTest
# with TOOL, DATA and WORK set.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/housetool_run.cmake)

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

# The wall fixture: the 1 m window wall closed by the solid wall beside it, under its code names.
run(calc ${DATA}/house-walls.kzm)
string(JSON cls GET "${out}" kabeKeisan 0 0 1 0 kabeClass)
string(JSON eff GET "${out}" kabeKeisan 0 0 1 0 effectiveLength)
string(JSON segs GET "${out}" outlineSegCount 0)
if(NOT (cls EQUAL 1 AND eff EQUAL 1 AND segs EQUAL 4))
    message(FATAL_ERROR "calc gives the window wall class ${cls}, effective length ${eff}; ${segs} outline segments")
endif()
# The corner-column map lists its non-zero nodes as [plan, floor, x, y, code]: first the corner column at (2, 8).
string(JSON cx GET "${out}" desumiMap 0 2)
string(JSON cy GET "${out}" desumiMap 0 3)
string(JSON code GET "${out}" desumiMap 0 4)
if(NOT (cx EQUAL 2 AND cy EQUAL 8 AND code EQUAL -1))
    message(FATAL_ERROR "calc gives code ${code} at (${cx}, ${cy}) first in the corner-column map")
endif()
# Its floor sums: 2.4 kN along X, Fs 1.0 in X and 0.5 in Y; the centres and the eccentricity are printed.
string(JSON qwx GET "${out}" qw 0 0 0 0)
string(JSON fsx GET "${out}" fs 0 0 0 0)
string(JSON fsy GET "${out}" fs 1 0 0 0)
if(NOT (qwx GREATER 2.3999 AND qwx LESS 2.4001 AND fsx EQUAL 1 AND fsy EQUAL 0.5))
    message(FATAL_ERROR "calc gives qw ${qwx} kN, Fs ${fsx} and ${fsy}")
endif()
foreach(key centreOfMass rigidityCentre eccentricity re)
    string(JSON value GET "${out}" ${key} 0 0 0)
endforeach()
# The column fixture, by the column method and the weight method: the columns beside the door and the window carry
# 1.62 kN along X, the two walls weigh 1.8 kN, Qr is 0.36 kN and the X line takes 1.5 × Qr.
run(calc ${DATA}/house-columns.kzm)
string(JSON qwx GET "${out}" qw 0 0 0 0)
string(JSON sumw GET "${out}" sumW 0 0)
string(JSON qr GET "${out}" qr 0 0)
string(JSON line GET "${out}" lineQr 0 0 0 1 0)
if(NOT (qwx GREATER 1.6199 AND qwx LESS 1.6201 AND sumw GREATER 1.7999 AND sumw LESS 1.8001
        AND qr GREATER 0.3599 AND qr LESS 0.3601 AND line GREATER 0.5399 AND line LESS 0.5401))
    message(FATAL_ERROR "calc gives qw ${qwx} kN, ΣW ${sumw} kN, Qr ${qr} kN and a line share of ${line} kN")
endif()
# render crops to the used extent with the grid's annotations. The calc fixture lies on grid line 0: its used extent
# spans 477 px at 1/75 from the sheet's left edge, and its Y circles (radius 15 px) stand 2 m = 106 px left of that
# edge, so a picture that keeps them whole is at least 477 + 106 + 15 = 598 px wide.
run(render ${DATA}/house-calc.kzm ${WORK}/calc.png)
file(READ ${WORK}/calc.png ihdr OFFSET 16 LIMIT 4 HEX)
math(EXPR width "0x${ihdr}")
if(width LESS 598)
    message(FATAL_ERROR "the plan of a house on grid line 0 is ${width} px wide: its Y circles are cut off")
endif()

# Refused files say why, and a pipe is refused at once instead of waiting for a writer.
file(WRITE ${WORK}/cut.kzm "zkm 12")
execute_process(COMMAND mkfifo ${WORK}/pipe.kzm)
foreach(refused "cut.kzm;refused: [^\n]" "pipe.kzm;refused: not a regular file")
    list(GET refused 0 name)
    list(GET refused 1 reason)
    execute_process(COMMAND ${TOOL} dump ${WORK}/${name} RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 20)
    if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$" OR NOT err MATCHES "${reason}")
        message(FATAL_ERROR "housetool dump ${name}: ${rc}, ${err}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
