# Runs one replay script and compares status and standard output with the
# expected file, whose first line is "status N". Measured times are masked.
execute_process(COMMAND ${REPLAY} ${SCRIPT}
  OUTPUT_VARIABLE actual_out ERROR_VARIABLE actual_err RESULT_VARIABLE status)
string(REGEX REPLACE "[0-9]+ min ,   [0-9]+ sec ,   [0-9]+ ms" "# min ,   # sec ,   # ms" actual_out "${actual_out}")
set(actual "status ${status}\n${actual_out}")
get_filename_component(dir ${ACTUAL} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
file(WRITE ${ACTUAL} "${actual}")
if(NOT EXISTS ${EXPECTED})
  message(FATAL_ERROR "no expected output ${EXPECTED}; actual output in ${ACTUAL}\n${actual_err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\nactual output in ${ACTUAL}\nstderr: ${actual_err}")
endif()
