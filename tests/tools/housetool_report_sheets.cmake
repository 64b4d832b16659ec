# The city's two sheets and the reduction-factor sheet of the report fixture, printed into PDF: three pages whose
# text (pdftotext -layout) shows, for every storey and direction, Qr and edQu ("%8.3f") and the cut score ("%7.2f")
# that housetool calc --committed gives, and the fixture's findings lines; then the calculation cover with the same
# values. Run by CTest with TOOL, DATA and WORK set.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/housetool_run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/report_pdf.cmake)

report_pages(${DATA}/house-report.kzm ${WORK}/sheets.pdf 0,1,10 3)

# The calculation cover on its own page: each storey's Qr ("%8.3f kN") in the required-strength table, each row's
# edQu, Qr and cut score followed by its phrase in the results, and the overall score after "評点＝".
run(render ${DATA}/house-report.kzm ${WORK}/cover.pdf --kinds 5)
execute_process(COMMAND ${pdftotext_exe} -layout ${WORK}/cover.pdf - OUTPUT_VARIABLE cover)

run(calc ${DATA}/house-report.kzm --committed)
set(calc "${out}")
set(plan 0) # the fixture is stored with 現況 on screen
foreach(floor 0 1)
    math(EXPR storey "${floor} + 1")
    string(JSON qr GET "${calc}" qr ${plan} ${floor})
    fixed(${qr} 3 round qrText)
    string(REPLACE "." "\\." qrRe "${qrText}")
    if(NOT cover MATCHES "[ \n]${qrRe} kN\n")
        message(FATAL_ERROR "the cover has no required strength ${qrText} kN for storey ${storey}:\n${cover}")
    endif()
    foreach(dir 0 1)
        string(JSON case GET "${calc}" floorScoreCase ${dir} ${floor})
        string(JSON edQu GET "${calc}" edQu ${dir} ${floor} ${case})
        string(JSON score GET "${calc}" score ${dir} ${floor} ${case})
        fixed(${edQu} 3 round edQuText)
        fixed(${score} 2 cut scoreText)
        if(dir EQUAL 0)
            set(axis "Ｘ")
        else()
            set(axis "Ｙ")
        endif()
        string(REPLACE "." "\\." edQuRe "${edQuText}")
        string(REPLACE "." "\\." scoreRe "${scoreText}")
        # The reduction-factor sheet: one line a storey and direction, ending edQu, Qr, score.
        if(NOT page3 MATCHES "${storey} +${axis} +[0-9.]+ +[0-9.]+ +[0-9.]+ +${edQuRe} +${qrRe} +${scoreRe}\n")
            message(FATAL_ERROR "sheet 10 has no row ${storey} ${axis} with edQu ${edQuText}, Qr ${qrText} and score "
                                "${scoreText}:\n${page3}")
        endif()
        if(NOT cover MATCHES " ${edQuRe} +${qrRe} +${scoreRe} +[^ \n]")
            message(FATAL_ERROR "the cover has no row ${storey} ${axis} with edQu ${edQuText}, Qr ${qrText} and score "
                                "${scoreText}:\n${cover}")
        endif()
        # Sheet 2: the same values in its table.
        foreach(v edQuRe qrRe scoreRe)
            if(NOT page2 MATCHES "[ \n]${${v}}[ \n]")
                message(FATAL_ERROR "sheet 2 does not show ${${v}} (storey ${storey} ${axis}):\n${page2}")
            endif()
        endforeach()
    endforeach()
endforeach()

# The overall score of the plan on both city sheets, cut.
string(JSON minCase GET "${calc}" minScoreCase)
string(JSON overall GET "${calc}" minScore ${minCase})
fixed(${overall} 2 cut overallText)
string(REPLACE "." "\\." overallRe "${overallText}")
if(NOT page1 MATCHES "[ \n]${overallRe}[ \n]" OR NOT page2 MATCHES "[ \n]${overallRe}[ \n]")
    message(FATAL_ERROR "the overall score ${overallText} is not on sheets 1 and 2")
endif()
if(NOT cover MATCHES "評点＝ +${overallRe} +[^ \n]")
    message(FATAL_ERROR "the cover's overall score is not ${overallText}:\n${cover}")
endif()

# The fixture's findings: the wide lines on sheet 1, the narrow ones of 地盤 on sheet 2.
foreach(line "地盤は良好と思われる。" "特に対策の必要はない。" "壁の量がやや不足している。" "筋かいと構造用合板による補強が望ましい。")
    if(NOT page1 MATCHES "${line}")
        message(FATAL_ERROR "sheet 1 lacks the findings line ${line}:\n${page1}")
    endif()
endforeach()
if(NOT page2 MATCHES "地盤は良好と思われる。")
    message(FATAL_ERROR "sheet 2 lacks the findings of the ground:\n${page2}")
endif()
