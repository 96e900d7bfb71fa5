# End to end: the calculator's grammar. Every usage error is `error: REASON`
# and the usage, exit 2, in the calculator's words; every number the grammar
# reads works as an argument; help that cannot be written is an error.
# Run as: cmake -DCALC=path/to/orvanta-calc -P grammar_test.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)

set(ts_usage "usage: orvanta-calc water ts P  |  orvanta-calc water ts -\n")
set(top_usage "usage: orvanta-calc COMMAND ..., see orvanta-calc --help\n")
set(case_usage "usage: orvanta-calc case FILE.json|--default [--set FIELD=VALUE]... [--format text|json]\n")
set(solve_usage "usage: orvanta-calc solve FILE.json|--default [--set FIELD=VALUE]... --vary FIELD=LO:HI --target RESULT=VALUE [--format text|json]\n")
set(commands "one of water, coolant, case, sweep, diagram, solve, size")
function(expect_usage_error reason usage)
  expect_run(ARGS ${ARGN} CODE 2 STDOUT "" STDERR "error: ${reason}\n${usage}")
endfunction()

# Options a command does not have are refused, never skipped.
expect_usage_error("unknown option '--bogus'" "${ts_usage}" water ts --bogus 1)
expect_usage_error("unknown option '--bogus'" "${ts_usage}" water ts 1 --bogus)
expect_usage_error("unknown option '--bogus'" "${case_usage}" case --default --bogus)
expect_usage_error("unknown option '--bogus'" "${top_usage}" --bogus)
expect_usage_error("unexpected argument 'b.json'" "${case_usage}" case a.json b.json)
# The parser's own errors, in the calculator's words.
expect_usage_error("a command is required (${commands})" "${top_usage}")
expect_usage_error("unknown command 'bogus' (${commands})" "${top_usage}" bogus)
expect_usage_error("expected 1 number, or -" "${ts_usage}" water ts)
expect_run(ARGS coolant state P CODE 2 STDOUT "" STDERR_MATCHES "^error: expected 1 number, or -\nusage: orvanta-calc coolant state CODE T ")
expect_usage_error("--vary is required" "${solve_usage}" solve --default --target Qpg=1)
expect_usage_error("--set: expected a value" "${case_usage}" case --default --set)
expect_usage_error("--format: 'xml' is not one of text, json" "${case_usage}" case --default --format xml)
string(REPEAT "x" 100 long)
string(REPEAT "x" 60 cut)
expect_usage_error("--format: '${cut}…' is not one of text, json" "${case_usage}"
                   case --default --format ${long})
expect_usage_error("CODE is required"
                   "usage: orvanta-calc coolant cp ..., see orvanta-calc coolant cp --help\n"
                   coolant cp)

# A word that starts with a minus sign is an argument of a command that takes
# numbers: the grammar reads it or refuses it with its own message.
expect_outputs(PREFIX water ROWS
  "ts -- 0.1|99.60591861133764"
  "ts 0.1 --|99.60591861133764"
  "h 1 -- 20|84.85846523502777")
foreach(word -inf -nan --14 -x +-1)
  expect_usage_error("not a number: '${word}'" "${ts_usage}" water ts ${word})
endforeach()
expect_usage_error("not a number: '-inf'"
                   "usage: orvanta-calc coolant cp CODE T  |  orvanta-calc coolant cp CODE -\n"
                   coolant cp N -inf)
# Negative numbers in every form reach the routine (TS_P has no state below 0).
foreach(word -1 -.5 -,5 -1e3 -0)
  expect_run(ARGS water ts ${word} CODE 1 STDOUT ""
             STDERR_MATCHES "^error: TS_P\\(-[0-9.e+]+\\): Invalid floating point operation\n$")
endforeach()

# Help goes to standard output; when it cannot be written, exit 1 and why.
foreach(arguments IN ITEMS "--help" "water;--help" "water;ts;--help" "case;--help")
  execute_process(COMMAND ${CALC} ${arguments} OUTPUT_FILE /dev/full
                  ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 1 OR NOT err STREQUAL "error: cannot write the output: No space left on device\n")
    message(SEND_ERROR "orvanta-calc ${arguments} > /dev/full: exit ${code}\n[${err}]")
  endif()
  expect_run(ARGS ${arguments} CODE 0 STDERR "" STDOUT_MATCHES "Usage: orvanta-calc")
endforeach()
