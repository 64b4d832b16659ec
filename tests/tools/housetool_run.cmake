# run(ARGS...): housetool with ARGS, which must succeed; its standard output is left in out.
# Leak checking is off for the tool's runs: in a sanitizer build LeakSanitizer's own exit check crashes on the dynamic
# thread-local storage that Qt's PDF output leaves ("Tracer caught signal 11" after the run has succeeded). The
# tool's code is leak-checked through the core and GUI tests; here it still runs under AddressSanitizer.
function(run)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=$ENV{ASAN_OPTIONS}:detect_leaks=0" ${TOOL} ${ARGN}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "housetool ${ARGN} failed (${rc}): ${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()
