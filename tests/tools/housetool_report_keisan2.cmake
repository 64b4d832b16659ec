# The required-strength sheets of the report fixture, printed into PDF: a floor sheet per storey and the summary,
# whose text (pdftotext -layout) shows each storey's 算定用面積 and Qr ("%8.3f") as housetool calc --committed gives
# them. Run by CTest with TOOL, DATA and WORK set.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/housetool_run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/report_pdf.cmake)

report_pages(${DATA}/house-report.kzm ${WORK}/keisan2.pdf 7 3)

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
