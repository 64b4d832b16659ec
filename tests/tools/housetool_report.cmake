# housetool render of report pages into PDF, checked with poppler's tools: one A4 page per sheet with the headers
# numbered through the job, the sampler's fonts embedded, a PDF that cannot be written said so. Run by CTest with
# TOOL, DATA and WORK set.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(tool pdfinfo pdftotext pdffonts)
    find_program(${tool}_exe ${tool} REQUIRED)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/housetool_run.cmake)

# Every kind but the hidden one, as one job: A4 pages whose headers run from P. 1 to the last page without a gap.
run(render ${DATA}/house-report.kzm ${WORK}/all.pdf --kinds 0-11)
execute_process(COMMAND ${pdfinfo_exe} ${WORK}/all.pdf OUTPUT_VARIABLE info)
if(NOT info MATCHES "Pages: +([0-9]+)\n" OR NOT info MATCHES "Page size: +595(\\.[0-9]+)? x 841\\.8[0-9]* pts \\(A4\\)|Page size: +595 x 842 pts \\(A4\\)")
    message(FATAL_ERROR "not A4 pages:\n${info}")
endif()
string(REGEX MATCH "Pages: +([0-9]+)" _ "${info}")
set(pages ${CMAKE_MATCH_1})
if(pages LESS 12)
    message(FATAL_ERROR "fewer pages than kinds: ${pages}")
endif()
execute_process(COMMAND ${pdftotext_exe} ${WORK}/all.pdf - OUTPUT_VARIABLE text)
string(REGEX MATCHALL "山田 太郎 邸 \\(No\\.第R6-0123号\\) P\\.[ 0-9]+ \\]" headers "${text}")
set(expected "")
foreach(p RANGE 1 ${pages})
    if(p LESS 10)
        list(APPEND expected "山田 太郎 邸 (No.第R6-0123号) P. ${p} ]")
    else()
        list(APPEND expected "山田 太郎 邸 (No.第R6-0123号) P.${p} ]")
    endif()
endforeach()
if(NOT headers STREQUAL expected)
    message(FATAL_ERROR "the headers are not P. 1 to P.${pages} in order: ${headers}")
endif()

# Two kinds on a retrofit plan, the stored settings kept.
run(render ${DATA}/house-report.kzm ${WORK}/two.pdf --kinds 0,6 --plan 1 --stored-settings)
execute_process(COMMAND ${pdfinfo_exe} ${WORK}/two.pdf OUTPUT_VARIABLE info)
if(NOT info MATCHES "Pages: +3\n")
    message(FATAL_ERROR "--kinds 0,6 does not give three pages:\n${info}")
endif()

# The three site-survey sheets: their titles and the fixture's site, owner, survey date and a confirmation number.
run(render ${DATA}/house-report.kzm ${WORK}/survey.pdf --kinds 2,3,4)
execute_process(COMMAND ${pdfinfo_exe} ${WORK}/survey.pdf OUTPUT_VARIABLE info)
execute_process(COMMAND ${pdftotext_exe} ${WORK}/survey.pdf - OUTPUT_VARIABLE text)
string(REGEX REPLACE "[ \n]" "" packed "${text}")
foreach(want "現地調査表Ｎo.1" "現地調査表Ｎo.2" "現地調査表Ｎo.3" "東京都ミナセ市本町一丁目２番３号" "山田太郎"
        "令和" "10月" "15日" "第調査記録159記入あり号")
    if(NOT packed MATCHES "${want}")
        message(FATAL_ERROR "the survey sheets lack ${want}:\n${text}")
    endif()
endforeach()
if(NOT info MATCHES "Pages: +3\n")
    message(FATAL_ERROR "the survey sheets are not three pages:\n${info}")
endif()

# The sampler: the Gothic and Mincho faces embedded, and no other font.
run(render --sampler ${WORK}/sampler.pdf)
execute_process(COMMAND ${pdffonts_exe} ${WORK}/sampler.pdf OUTPUT_VARIABLE fonts)
string(REGEX MATCHALL "[^\n]+" rows "${fonts}")
list(LENGTH rows count) # a heading line and a rule before one line a font
if(NOT count EQUAL 4 OR NOT fonts MATCHES "IPAGothic +CID TrueType +Identity-H +yes"
   OR NOT fonts MATCHES "IPAMincho +CID TrueType +Identity-H +yes")
    message(FATAL_ERROR "the sampler's fonts are not IPAGothic and IPAMincho, embedded:\n${fonts}")
endif()

# A file that cannot be written: the print error with the file and the system's reason (in the C locale's words),
# and a failure. A folder that does not exist, and one that is a file.
file(WRITE ${WORK}/a-file "")
foreach(case "missing/x.pdf|No such file or directory" "a-file/x.pdf|Not a directory")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 target)
    list(GET case 1 reason)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=C.UTF-8
                            ${TOOL} render ${DATA}/house-report.kzm ${WORK}/${target} --kinds 0
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    string(FIND "${err}" "印刷できませんでした。\n\n${WORK}/${target}\n\n${reason}" at)
    if(rc EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "an unwritable PDF ${target} gives ${rc}: ${err}")
    endif()
endforeach()

# The committed state as JSON: the settings the overview forces, whatever the file stored.
run(calc ${DATA}/house-report.kzm --committed)
string(JSON qr GET "${out}" qr 0 0)
if(NOT qr GREATER 0)
    message(FATAL_ERROR "calc --committed gives Qr ${qr}")
endif()
