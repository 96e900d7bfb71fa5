# expect_run(ARGS ... CODE n [STDOUT text] [STDERR regex] [INPUT text]):
# runs ${CALC} with the arguments (and the text on standard input) and checks
# the exit code, the whole standard output and a pattern on standard error.
get_filename_component(_expect_run_name "${CMAKE_SCRIPT_MODE_FILE}" NAME_WE)

function(expect_run)
  cmake_parse_arguments(R "" "INPUT;STDOUT;STDERR;CODE" "ARGS" ${ARGN})
  set(input_option)
  if(DEFINED R_INPUT)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${_expect_run_name}_input.txt "${R_INPUT}")
    set(input_option INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/${_expect_run_name}_input.txt)
  endif()
  execute_process(COMMAND ${CALC} ${R_ARGS} ${input_option}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code STREQUAL R_CODE)
    message(SEND_ERROR "orvanta-calc ${R_ARGS}: exit ${code}, expected ${R_CODE}\n${out}${err}")
  endif()
  if(DEFINED R_STDOUT AND NOT out STREQUAL R_STDOUT)
    message(SEND_ERROR "orvanta-calc ${R_ARGS}: stdout\n[${out}]\nexpected\n[${R_STDOUT}]")
  endif()
  if(DEFINED R_STDERR AND NOT err MATCHES "${R_STDERR}")
    message(SEND_ERROR "orvanta-calc ${R_ARGS}: stderr\n[${err}]\ndoes not match [${R_STDERR}]")
  endif()
endfunction()
