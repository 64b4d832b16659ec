# housetool convert and lib-defaults on real files: a previous-format house converts to a current file one wall
# larger than the empty one, the one-of-each house converts to the reviewed current file, and the compiled library
# is written as the reviewed library file. Run by CTest with TOOL, DATA and WORK set.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
    execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "housetool ${ARGN} failed (${rc}): ${err}")
    endif()
endfunction()

function(expect_same a b)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${a} ${b} RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "${a} and ${b} differ")
    endif()
endfunction()

run(convert ${DATA}/empty.kz3 ${WORK}/empty.kzm)
run(convert ${DATA}/one_wall.kz3 ${WORK}/one_wall.kzm)
file(SIZE ${WORK}/empty.kzm empty)
file(SIZE ${WORK}/one_wall.kzm one_wall)
math(EXPR wall "${one_wall} - ${empty}")
if(NOT empty EQUAL 45716 OR NOT wall EQUAL 157)
    message(FATAL_ERROR "converted houses of ${empty} and ${one_wall} bytes: expected 45716 and one wall of 157 more")
endif()

run(convert ${DATA}/one_of_each.kz3 ${WORK}/one_of_each.kzm)
expect_same(${DATA}/converted_one_of_each.kzm ${WORK}/one_of_each.kzm)

run(lib-defaults ${WORK}/defaults.zd1)
expect_same(${DATA}/defaults.zd1 ${WORK}/defaults.zd1)
file(REMOVE_RECURSE ${WORK})
