# End to end: inputs that once hung, crashed or were half read, each refused
# at once with its reason, and output that cannot be written.
# Run as: cmake -DCALC=path/to/orvanta-calc -P bad_input_test.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)

set(run_dir ${CMAKE_CURRENT_BINARY_DIR}/bad_input_test)
file(REMOVE_RECURSE ${run_dir})
file(MAKE_DIRECTORY ${run_dir})

# Each case command on a case file that is no file to read: a FIFO with no
# writer (which would block a plain open forever), /dev/zero (endless).
execute_process(COMMAND mkfifo ${run_dir}/fifo.json RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "mkfifo failed: ${made}")
endif()
string(REPEAT "[" 70000 open)
string(REPEAT "]" 70000 close)
file(WRITE ${run_dir}/deep.json "{\"FormatVersion\": ${open}${close}}")
execute_process(COMMAND sh -c "printf '{\"D\": 100}\\000{\"D\": -5, junk' > nul.json"
                WORKING_DIRECTORY ${run_dir})
set(vary_sweep --vary D=1:2:1)
set(vary_diagram)
set(vary_case)
set(vary_solve --vary D=10:500 --target Qpg=300000)
foreach(command case sweep diagram solve)
  foreach(file_reason IN ITEMS "fifo.json|fifo.json: cannot be read: not a regular file"
                               "/dev/zero|/dev/zero: cannot be read: not a regular file"
                               "deep.json|deep.json: nested deeper than 64 levels"
                               "nul.json|nul.json: not a JSON document: a NUL byte at line 1, column 11")
    string(REPLACE "|" ";" file_reason "${file_reason}")
    list(GET file_reason 0 file)
    list(GET file_reason 1 reason)
    expect_run(ARGS ${command} ${file} ${vary_${command}} CODE 2 STDOUT ""
               STDERR_MATCHES "^error: ${reason}\nusage: orvanta-calc ${command} [^\n]*\n$")
  endforeach()
endforeach()

# A batch input with no line break ends at the line limit, not in the memory.
execute_process(COMMAND ${CALC} water ts - INPUT_FILE /dev/zero
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 2 OR NOT out STREQUAL "" OR NOT err STREQUAL "error: line 1 is longer than 4096 bytes\n")
  message(SEND_ERROR "water ts - < /dev/zero: exit ${code}\n[${out}]\n[${err}]")
endif()

# Output that cannot be written: exit 1 and the reason; under the leak
# checker a line buffer left behind would change the exit code.
file(WRITE ${run_dir}/pressures.txt "0.1\n1\n10\n")
foreach(arguments IN ITEMS "water;ts;-" "water;ts;1" "case;--default")
  execute_process(COMMAND ${CALC} ${arguments} INPUT_FILE ${run_dir}/pressures.txt
                  OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 1 OR NOT err STREQUAL "error: cannot write the output: No space left on device\n")
    message(SEND_ERROR "orvanta-calc ${arguments} > /dev/full: exit ${code}\n[${err}]")
  endif()
endforeach()

# Goal seek across a step of the result: the reheater's load Qpp falls
# from about 58,080 kW to 38,318 kW as XppB passes 1; 40,000 lies in the jump.
expect_run(ARGS solve --default --set SectionSet=4 --vary XppB=0:3 --target Qpp=40000 CODE 1
           STDOUT ""
           STDERR_MATCHES "^error: the result jumps from 58080\\.[0-9]+ to 38317\\.[0-9]+ at x = 1\\.0000000000[0-9]*, the target lies in the jump\n$")
expect_run(ARGS solve --default --set SectionSet=4 --vary XppB=0:3 --target Qpp=40000
                --format json CODE 1 STDERR "")
string(JSON kind GET "${run_out}" error kind)
if(NOT kind STREQUAL "discontinuous")
  message(SEND_ERROR "solve across the jump: kind ${kind}")
endif()

# Texts that once read as 0, were taken for a file name, quoted the JSON
# library or a number in full, or stopped on a bare arithmetic fault: each is
# refused, naming the field, the key or the place.
file(WRITE ${run_dir}/overflow.json "{\"geometry\": {\"reheater\": {\"wall\": -2e308}}}")
file(WRITE ${run_dir}/truncated.json "{\"D\": 100,\n")
foreach(mark . , -. +,)
  expect_run(ARGS water state 14 ${mark} CODE 2 STDOUT ""
             STDERR_MATCHES "^error: not a number: '\\${mark}'\nusage: ")
  expect_run(ARGS case --default --set TtnB=${mark} CODE 2 STDOUT ""
             STDERR_MATCHES "^error: TtnB: \"\\${mark}\" is not a number\nusage: ")
  expect_run(ARGS size --default --set geometry.evaporator.tubes=${mark} CODE 2 STDOUT ""
             STDERR_MATCHES "^error: geometry\\.evaporator\\.tubes: \"\\${mark}\" is not a number\nusage: ")
endforeach()
expect_run(ARGS coolant state N 300 --set --format json CODE 2 STDOUT ""
           STDERR_MATCHES "^error: --set: expected a value, not the option '--format'\nusage: ")
expect_run(ARGS case ${run_dir}/overflow.json CODE 2 STDOUT ""
           STDERR_MATCHES "^error: [^\n]*: geometry\\.reheater\\.wall: -2e308 is beyond the range of a double\nusage: ")
expect_run(ARGS diagram ${run_dir}/truncated.json CODE 2 STDOUT ""
           STDERR_MATCHES "^error: [^\n]*: not a JSON document: line 2, column 1: the text ends where a key in double quotes was expected\nusage: ")
expect_run(ARGS coolant cp N 1e308 CODE 1 STDOUT ""
           STDERR "error: CP_TN(N, 1e+308):  Авост в CWNA. Аргумент вне диапазона допустимых значений ,t=  1e+308\n")
expect_run(ARGS coolant prop K L -1e300 CODE 1 STDOUT ""
           STDERR "error: SWKL(L, -1e+300):  Авост в SWKL. Аргумент вне диапазона допус-тимых (100-800 гр.Ц.) значений ,t= -1e+300\n")
foreach(section economizer evaporator superheater)
  expect_run(ARGS size --default --set geometry.${section}.lambda_wall=1e-308 CODE 1 STDOUT ""
             STDERR "error: geometry.${section}.lambda_wall = 1e-308 W/(m K): the wall conductivity must lie in [0.1, 1000]\n")
endforeach()
