# End to end: orvanta-calc case and sweep on whole cases, output forms, exit codes.
# Run as: cmake -DCALC=path/to/orvanta-calc -P case_command_test.cmake

set(dir ${CMAKE_CURRENT_BINARY_DIR}/case_command_test)
file(MAKE_DIRECTORY ${dir})

# Runs orvanta-calc; stdout and stderr must match the regular expressions given.
# The output is left in run_out for further checks.
function(expect_run)
  cmake_parse_arguments(R "" "STDOUT;STDERR;CODE" "ARGS" ${ARGN})
  execute_process(COMMAND ${CALC} ${R_ARGS} WORKING_DIRECTORY ${dir}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code STREQUAL R_CODE)
    message(SEND_ERROR "orvanta-calc ${R_ARGS}: exit ${code}, expected ${R_CODE}\n${out}${err}")
  endif()
  if(DEFINED R_STDOUT AND NOT out MATCHES "${R_STDOUT}")
    message(SEND_ERROR "orvanta-calc ${R_ARGS}: stdout\n[${out}]\ndoes not match [${R_STDOUT}]")
  endif()
  if(DEFINED R_STDERR AND NOT err MATCHES "${R_STDERR}")
    message(SEND_ERROR "orvanta-calc ${R_ARGS}: stderr\n[${err}]\ndoes not match [${R_STDERR}]")
  endif()
  set(run_out "${out}" PARENT_SCOPE)
endfunction()

# A member of the JSON in run_out must read as a number starting with prefix.
function(expect_json_number prefix)
  string(JSON value ERROR_VARIABLE error GET "${run_out}" ${ARGN})
  if(error OR NOT value MATCHES "^${prefix}")
    message(SEND_ERROR "${ARGN}: [${value}] ${error}, expected ${prefix}…\n${run_out}")
  endif()
endfunction()

function(expect_json_missing)
  string(JSON value ERROR_VARIABLE error GET "${run_out}" ${ARGN})
  if(NOT error)
    message(SEND_ERROR "${ARGN} is present ([${value}]), expected none\n${run_out}")
  endif()
endfunction()

# The window's start case: sodium, once-through, E + Ev + PS. The window's
# sixteen results in its order; no reheater and no circulation water.
expect_run(ARGS case --default CODE 0 STDERR "^$"
           STDOUT "^G, кг/с +937\\.73[0-9]*\nGe, кг/с +937\\.73[0-9]*\nGev, кг/с +937\\.73[0-9]*\nGps, кг/с +937\\.73[0-9]*\nGss, кг/с +0\nQsg, МВт +239\\.33[0-9]*\nQe, МВт +66\\.87[0-9]*\nQev, МВт +106\\.72[0-9]*\nQps, МВт +65\\.74[0-9]*\nQss, МВт +0\ndTmin\\.ev, С +40\\.92[0-9]*\nT1out\\.ev, С +377\\.59[0-9]*\nT1out\\.ps, С +468\\.88[0-9]*\nT1out\\.ss, С +not computed\nTц, С +not computed\nTs, C +336\\.669[0-9]*\n$")

# JSON: the fields the path writes, loads in kW.
expect_run(ARGS case --default --format json CODE 0)
expect_json_number("239338\\.4" results Qpg)
expect_json_number("0$" results Qpp)
expect_json_number("73\\.14" results dtPe)
expect_json_number("336\\.669" results Ts)
expect_json_missing(results Tz)
expect_json_missing(results TtnPPe)
expect_json_missing(results dtPp)

# A case file: water as the coolant, natural circulation at 6.3 MPa without
# superheater; missing keys keep the start values, --set comes last.
file(WRITE ${dir}/natural.json [[
{"CoolantCode": "W", "EvaporatorKind": "E", "SectionSet": 1, "pTN": 15.7,
 "TtnB": 320, "TtnE": 290, "pRT": 6.3, "Tpw": 220, "Apr": 1, "Kz": 6, "D": 400}
]])
expect_run(ARGS case natural.json --format json --set D=200 CODE 0)
expect_json_number("0$" results Qpe)
expect_json_number("0$" results Gpe)
expect_json_number("2[0-9][0-9]\\." results Tz)
expect_json_number("278\\.7" results Ts)
expect_json_missing(results Qpp)
expect_json_missing(results TtnPeE)
expect_run(ARGS case natural.json CODE 0
           STDOUT "\nGss, кг/с +not computed\n.*\nQss, МВт +not computed\n.*\nTц, С +2[0-9][0-9]\\.")

# The superheater in parallel with the evaporator and economizer: its flow is
# its share of the load, and it runs between the generator's ends.
expect_run(ARGS case natural.json --set SectionSet=2 --set SuperheaterPlacement=11
                --set Tpar=300 --format json CODE 0)
expect_json_number("290$" results TtnPeE)
string(JSON gtn GET "${run_out}" results Gtn)
string(JSON gpe GET "${run_out}" results Gpe)
string(JSON gek GET "${run_out}" results Gek)
if(NOT gpe LESS gtn OR NOT gek LESS gtn)
  message(SEND_ERROR "parallel superheater: branch flows ${gpe}, ${gek} of ${gtn}")
endif()

# The set without superheater counts no superheater load, whatever Tpar holds.
expect_run(ARGS case --default --set SectionSet=1 --set Tpar=336.6693686281237 CODE 0
           STDOUT "\nGps, кг/с +0\n.*\nQps, МВт +0\n.*\nT1out\\.ps, С +not computed\n")

# The reheater in parallel with the economizer; a comma reads as the mark.
expect_run(ARGS case --default --set SectionSet=4 --set ReheaterPlacement=13
                --set TppB=200 --set TppE=300 --set Ppp=0,4 --format json CODE 0)
expect_json_number("198\\.27" results Gpp)
expect_json_number("804\\.06" results Gek)
expect_json_number("320$" results TtnPPe)

# Failures of the calculation: exit 1, the message as the routine raised it.
expect_run(ARGS case --default --set TtnE=200 CODE 1 STDOUT "^$"
           STDERR "^error:  Процедура T_NAP для расчета среднего темп\\.напора\\.\n Некорректное задание температур теплоносителей\\.  \n$")
expect_run(ARGS case --default --set TtnE=525 --format json CODE 1)
string(JSON kind GET "${run_out}" error kind)
string(JSON message GET "${run_out}" error message)
if(NOT kind STREQUAL "arith" OR NOT message STREQUAL "Floating point division by zero")
  message(SEND_ERROR "equal coolant temperatures: ${run_out}")
endif()
expect_run(ARGS case --default --set EvaporatorKind=E --set SectionSet=4 --format json CODE 1
           STDOUT "\"kind\": \"calc\", \"message\": \"CALC_SG: the natural-circulation evaporator")
expect_run(ARGS case --default --set pRT=0 --format json CODE 1
           STDOUT "\"kind\": \"arith\"")

# Usage errors: exit 2, naming the key.
expect_run(ARGS case --default --set Tpr=1 CODE 2 STDOUT "^$" STDERR "^error: unknown key \"Tpr\"")
expect_run(ARGS case --default --set SectionSet=3 CODE 2 STDERR "^error: SectionSet: ")
expect_run(ARGS case --default --set Kz=6,0 CODE 2 STDERR "^error: Kz: ")
expect_run(ARGS case --default --set D=1.000,5 CODE 2 STDERR "^error: D: ")
expect_run(ARGS case --default --set CoolantCode=n CODE 2 STDERR "^error: CoolantCode: ")
expect_run(ARGS case --default --set SectionSet=1 --set SuperheaterFlag=Y CODE 2
           STDERR "^error: SuperheaterFlag: ")
file(WRITE ${dir}/wrong_type.json [[{"D": "100"}]])
expect_run(ARGS case wrong_type.json CODE 2 STDERR "^error: D: ")
file(WRITE ${dir}/flags.json [[{"SectionSet": 4, "ReheaterFlag": "N"}]])
expect_run(ARGS case flags.json CODE 2 STDERR "^error: ReheaterFlag: ")
expect_run(ARGS case natural.json --default CODE 2)
expect_run(ARGS case CODE 2)
expect_run(ARGS case missing.json CODE 2 STDERR "missing\\.json")

# A sweep: one CSV line per step; a failing step fills only its error cell.
expect_run(ARGS sweep --default --vary TtnE=200:320:120 CODE 0
           STDOUT "^TtnE,Gtn,Gek,Gis,Gpe,Gpp,Qpg,Qek,Qis,Qpe,Qpp,TtnIsE,TtnPeE,dtEk,dtIs,dtPe,dtminIs,Ts,error\n200,,,,,,,,,,,,,,,,,,\" Процедура T_NAP для расчета среднего темп\\.напора\\.\n Некорректное задание температур теплоносителей\\.  \"\n320,937\\.73[0-9.,]+,\n$")
expect_run(ARGS sweep --default --vary Kz=1:3:1 --set EvaporatorKind=E --set pRT=6.3
                --set TtnE=345 --format json CODE 0)
expect_json_number("Kz" vary)
expect_json_number("2$" steps 1 Kz)
expect_json_number("2[0-9][0-9]\\." steps 2 results Tz)
expect_run(ARGS sweep --default --vary Kz=1:3:0.5 CODE 2 STDERR "^error: --vary: Kz")
expect_run(ARGS sweep --default --vary D=10:0:1 CODE 2 STDERR "^error: --vary: ")
expect_run(ARGS sweep --default --vary CoolantCode=1:2:1 CODE 2 STDERR "CoolantCode")
