# expect_run(ARGS ... CODE n [STDOUT text] [STDOUT_MATCHES regex]
#            [STDERR text] [STDERR_MATCHES regex] [INPUT text]):
# runs ${CALC} with the arguments (and the text on standard input), in
# ${run_dir} when that is set, and checks the exit code, standard output and
# standard error: STDOUT and STDERR whole and exact, the _MATCHES forms as
# regular expressions. Standard output is left in run_out for further checks.
get_filename_component(_expect_run_name "${CMAKE_SCRIPT_MODE_FILE}" NAME_WE)

function(expect_run)
  set(texts STDOUT STDOUT_MATCHES STDERR STDERR_MATCHES INPUT)
  cmake_parse_arguments(PARSE_ARGV 0 R "" "CODE;${texts}" "ARGS")
  # An empty text (STDOUT "") leaves its variable undefined before CMake 3.31,
  # which would skip the check: find it in the arguments themselves.
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE 1 ${last})
    math(EXPR keyword "${i} - 1")
    if("${ARGV${keyword}}" IN_LIST texts AND "${ARGV${i}}" STREQUAL "")
      set(R_${ARGV${keyword}} "")
    endif()
  endforeach()
  if(R_UNPARSED_ARGUMENTS OR NOT DEFINED R_CODE)
    message(FATAL_ERROR "expect_run: ${R_UNPARSED_ARGUMENTS}: expected ARGS ... CODE n")
  endif()
  set(options)
  if(DEFINED R_INPUT)
    set(input_file ${CMAKE_CURRENT_BINARY_DIR}/${_expect_run_name}_input.txt)
    file(WRITE ${input_file} "${R_INPUT}")
    list(APPEND options INPUT_FILE ${input_file})
  endif()
  if(DEFINED run_dir)
    list(APPEND options WORKING_DIRECTORY ${run_dir})
  endif()
  execute_process(COMMAND ${CALC} ${R_ARGS} ${options}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  set(run "orvanta-calc ${R_ARGS}")
  if(NOT code STREQUAL R_CODE)
    message(SEND_ERROR "${run}: exit ${code}, expected ${R_CODE}\n${out}${err}")
  endif()
  if(DEFINED R_STDOUT AND NOT out STREQUAL R_STDOUT)
    message(SEND_ERROR "${run}: stdout\n[${out}]\nexpected\n[${R_STDOUT}]")
  endif()
  if(DEFINED R_STDOUT_MATCHES AND NOT out MATCHES "${R_STDOUT_MATCHES}")
    message(SEND_ERROR "${run}: stdout\n[${out}]\ndoes not match [${R_STDOUT_MATCHES}]")
  endif()
  if(DEFINED R_STDERR AND NOT err STREQUAL R_STDERR)
    message(SEND_ERROR "${run}: stderr\n[${err}]\nexpected\n[${R_STDERR}]")
  endif()
  if(DEFINED R_STDERR_MATCHES AND NOT err MATCHES "${R_STDERR_MATCHES}")
    message(SEND_ERROR "${run}: stderr\n[${err}]\ndoes not match [${R_STDERR_MATCHES}]")
  endif()
  set(run_out "${out}" PARENT_SCOPE)
endfunction()

# expect_outputs(PREFIX word... ROWS "arguments|output" ...): each row's
# arguments (blank-separated, quotes as in a shell) after the prefix print
# the output as the one line of standard output, nothing on standard error,
# exit 0.
function(expect_outputs)
  cmake_parse_arguments(PARSE_ARGV 0 O "" "" "PREFIX;ROWS")
  foreach(row IN LISTS O_ROWS)
    string(FIND "${row}" "|" bar)
    string(SUBSTRING "${row}" 0 ${bar} arguments)
    math(EXPR after "${bar} + 1")
    string(SUBSTRING "${row}" ${after} -1 output)
    separate_arguments(arguments UNIX_COMMAND "${arguments}")
    expect_run(ARGS ${O_PREFIX} ${arguments} CODE 0 STDOUT "${output}\n" STDERR "")
  endforeach()
endfunction()

# The member of the JSON in run_out at the path after the bounds must be a
# number from low to high: compared by value, in whatever form the writer
# prints it (290, 290.0).
function(expect_json_number low high)
  string(JSON type ERROR_VARIABLE error TYPE "${run_out}" ${ARGN})
  string(JSON value ERROR_VARIABLE error GET "${run_out}" ${ARGN})
  if(error OR NOT type STREQUAL "NUMBER" OR value LESS low OR value GREATER high)
    message(SEND_ERROR "${ARGN}: [${value}] ${error}, expected a number from ${low} to ${high}\n${run_out}")
  endif()
endfunction()

function(expect_json_string text)
  string(JSON type ERROR_VARIABLE error TYPE "${run_out}" ${ARGN})
  string(JSON value ERROR_VARIABLE error GET "${run_out}" ${ARGN})
  if(error OR NOT type STREQUAL "STRING" OR NOT value STREQUAL text)
    message(SEND_ERROR "${ARGN}: [${value}] ${error}, expected the string [${text}]\n${run_out}")
  endif()
endfunction()

function(expect_json_missing)
  string(JSON value ERROR_VARIABLE error GET "${run_out}" ${ARGN})
  if(NOT error)
    message(SEND_ERROR "${ARGN} is present ([${value}]), expected none\n${run_out}")
  endif()
endfunction()
