# The required-strength sheets of the report fixture, printed into PDF: a floor sheet per storey and the summary,
# whose text (pdftotext -layout) shows each storey's 算定用面積 and Qr ("%8.3f") as housetool calc --committed gives
# them. Run by CTest with TOOL, DATA and WORK set.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(tool pdfinfo pdftotext)
    find_program(${tool}_exe ${tool} REQUIRED)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/housetool_run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/fixed_number.cmake)

run(render ${DATA}/house-report.kzm ${WORK}/keisan2.pdf --kinds 7)
execute_process(COMMAND ${pdfinfo_exe} ${WORK}/keisan2.pdf OUTPUT_VARIABLE info)
if(NOT info MATCHES "Pages: +3\n")
    message(FATAL_ERROR "kind 7 of the two-storey fixture does not give three pages:\n${info}")
endif()
foreach(page 1 2 3)
    execute_process(COMMAND ${pdftotext_exe} -layout -f ${page} -l ${page} ${WORK}/keisan2.pdf -
                    OUTPUT_VARIABLE page${page})
endforeach()

run(calc ${DATA}/house-report.kzm --committed)
set(calc "${out}")
set(plan 0)
foreach(floor 0 1)
    math(EXPR storey "${floor} + 1")
    math(EXPR sheet "${floor} + 1")
    string(JSON area GET "${calc}" calcFloorArea ${plan} ${floor})
    string(JSON qr GET "${calc}" qr ${plan} ${floor})
    fixed(${area} 3 round areaText)
    fixed(${qr} 3 round qrText)
    string(REPLACE "." "\\." areaRe "${areaText}")
    string(REPLACE "." "\\." qrRe "${qrText}")
    # The floor sheet's 計 line ends with the storey's 算定用面積.
    if(NOT page${sheet} MATCHES "計 +[0-9.]+ +${areaRe}\n")
        message(FATAL_ERROR "floor sheet ${sheet} does not total ${areaText}:\n${page${sheet}}")
    endif()
    # The summary's whole-building row: storey, area, …, Qr.
    if(NOT page3 MATCHES "\n *${storey} +${areaRe} [^\n]*＝ +${qrRe}\n")
        message(FATAL_ERROR "the summary has no row ${storey} with area ${areaText} and Qr ${qrText}:\n${page3}")
    endif()
endforeach()
