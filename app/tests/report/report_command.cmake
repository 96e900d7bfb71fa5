# `orvanta CASE.json --report OUT.pdf` without a display: a report for a case
# that calculates (0), none for one that stops (1) or a file it cannot use (2);
# bad arguments (2), and targets it must not replace or leave half written (1).
# cmake -DORVANTA=<binary> -DWORK=<scratch folder> -P report_command.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/good.json "{\"FormatVersion\": 1, \"D\": 150, \"CoolantCode\": \"P\", \"TtnE\": 340}\n")
# Coolant leaving as hot as it came: no heat to carry.
file(WRITE ${WORK}/stop.json "{\"TtnE\": 525}\n")
file(WRITE ${WORK}/bad.json "{\"SectionSet\": 3}\n")
# A subnormal flow: heat too small for a round step on the diagram's axis.
file(WRITE ${WORK}/tiny.json "{\"D\": 1e-322}\n")
string(REPEAT "[" 70000 open)
string(REPEAT "]" 70000 close)
file(WRITE ${WORK}/deep.json "{\"FormatVersion\": ${open}${close}}")

set(cases
    "good|0|-"
    "tiny|0|-"
    "stop|1|Floating point division by zero"
    "bad|2|SectionSet"
    "missing|2|cannot be read"
    "deep|2|nested deeper than 64 levels")
foreach(row IN LISTS cases)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 1 code)
  list(GET row 2 message)
  execute_process(
      COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
              --unset=QT_QPA_PLATFORM ${ORVANTA} ${WORK}/${name}.json --report ${WORK}/${name}.pdf
      RESULT_VARIABLE result
      ERROR_VARIABLE err
      TIMEOUT 60)
  if(NOT result STREQUAL code)
    message(FATAL_ERROR "${name}: exit ${result}, expected ${code}\n${err}")
  endif()
  if(code STREQUAL "0")
    file(READ ${WORK}/${name}.pdf head LIMIT 5 HEX)
    if(NOT head STREQUAL "255044462d")  # %PDF-
      message(FATAL_ERROR "${name}: no PDF written")
    endif()
  else()
    if(EXISTS ${WORK}/${name}.pdf)
      message(FATAL_ERROR "${name}: a report was written")
    endif()
    string(FIND "${err}" "${message}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: \"${message}\" not on standard error:\n${err}")
    endif()
  endif()
endforeach()

# Bad arguments: the reason and the usage, exit 2, no report.
set(usage "usage: orvanta [CASE.json] [--report OUT.pdf]\n")
foreach(row IN ITEMS
        "--report is given more than once|${WORK}/good.json;--report;${WORK}/a.pdf;--report;${WORK}/b.pdf"
        "--report: expected the name of the PDF file|${WORK}/good.json;--report;"
        "--report: expected the name of the PDF file|${WORK}/good.json;--report"
        "--report: expected the name of the PDF file, not '--report' (./--report names a file so called)|${WORK}/good.json;--report;--report"
        "--report: expected the name of the PDF file, not '-x.pdf' (./-x.pdf names a file so called)|--report;-x.pdf;${WORK}/good.json"
        "unknown option '--bogus'|${WORK}/good.json;--bogus"
        "--report needs the case file to report|--report;${WORK}/a.pdf")
  string(FIND "${row}" "|" bar)
  string(SUBSTRING "${row}" 0 ${bar} reason)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${row}" ${bar} -1 arguments)
  execute_process(COMMAND ${ORVANTA} ${arguments} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result STREQUAL "2" OR NOT err STREQUAL "error: ${reason}\n${usage}")
    message(SEND_ERROR "orvanta ${arguments}: exit ${result}\n${err}")
  endif()
  if(EXISTS ${WORK}/a.pdf OR EXISTS ${WORK}/b.pdf OR EXISTS ${WORK}/--report OR EXISTS ${WORK}/-x.pdf)
    message(SEND_ERROR "orvanta ${arguments}: a report was written")
  endif()
endforeach()

# run_report(CASE OUT CODE MESSAGE): the report of CASE into OUT exits CODE
# and, unless it is 0, says MESSAGE.
function(run_report case out code message)
  execute_process(
      COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
              --unset=QT_QPA_PLATFORM ${ORVANTA} ${case} --report ${out}
      WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result ERROR_VARIABLE err TIMEOUT 60)
  if(NOT result STREQUAL code)
    message(SEND_ERROR "report of ${case} to ${out}: exit ${result}, expected ${code}\n${err}")
  endif()
  string(FIND "${err}" "${message}" at)
  if(NOT code STREQUAL "0" AND at EQUAL -1)
    message(SEND_ERROR "report to ${out}: \"${message}\" not on standard error:\n${err}")
  endif()
endfunction()

# A FIFO as the case or as the report: refused at once, nothing waits on it.
execute_process(COMMAND mkfifo ${WORK}/fifo)
run_report(fifo x.pdf 2 "orvanta: fifo: cannot be read: not a regular file")
run_report(good.json fifo 1 "orvanta: fifo: cannot be written: not a regular file")
if(EXISTS ${WORK}/x.pdf)
  message(SEND_ERROR "a report of a FIFO was written")
endif()

# As root, a report "to" a device node leaves the node a device.
execute_process(COMMAND mknod ${WORK}/node c 1 3 RESULT_VARIABLE made ERROR_QUIET)
if(made EQUAL 0)
  run_report(good.json node 1 "orvanta: node: cannot be written: not a regular file")
  execute_process(COMMAND test -c ${WORK}/node RESULT_VARIABLE still)
  if(NOT still EQUAL 0)
    message(SEND_ERROR "the device node was replaced")
  endif()
endif()

# A disk with room for one report and part of a second: the second fails
# with exit 1 and the first stays whole. A tmpfs needs root; skipped elsewhere.
file(SIZE ${WORK}/good.pdf bytes)
math(EXPR kib "(${bytes} * 3 / 2) / 1024 + 8")
file(MAKE_DIRECTORY ${WORK}/disk)
execute_process(COMMAND mount -t tmpfs -o size=${kib}k tmpfs ${WORK}/disk
                RESULT_VARIABLE mounted ERROR_QUIET)
if(mounted EQUAL 0)
  run_report(good.json disk/report.pdf 0 "")
  file(READ ${WORK}/disk/report.pdf first HEX)
  file(WRITE ${WORK}/other.json "{\"D\": 160, \"CoolantCode\": \"P\", \"TtnE\": 340}\n")
  run_report(other.json disk/report.pdf 1
             "orvanta: disk/report.pdf: cannot be written: cannot write: No space left on device")
  file(READ ${WORK}/disk/report.pdf after HEX)
  file(GLOB left RELATIVE ${WORK}/disk ${WORK}/disk/* ${WORK}/disk/.*)
  execute_process(COMMAND umount ${WORK}/disk)
  if(NOT after STREQUAL first)
    message(SEND_ERROR "the earlier report was changed by a report that did not fit")
  endif()
  if(NOT left STREQUAL "report.pdf")
    message(SEND_ERROR "left on the disk: ${left}")
  endif()
else()
  message(STATUS "no tmpfs (needs root): the full-disk report is not tried")
endif()
