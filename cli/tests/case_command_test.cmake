# End to end: orvanta-calc case and sweep on whole cases, output forms, exit codes.
# Run as: cmake -DCALC=path/to/orvanta-calc -P case_command_test.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)

# Case files are written here and named relative to it.
set(run_dir ${CMAKE_CURRENT_BINARY_DIR}/case_command_test)
file(MAKE_DIRECTORY ${run_dir})


# The window's start case: sodium, once-through, E + Ev + PS. The window's
# sixteen results in its order; no reheater and no circulation water.
expect_run(ARGS case --default CODE 0 STDERR ""
           STDOUT_MATCHES "^G, кг/с +937\\.73[0-9]*\nGe, кг/с +937\\.73[0-9]*\nGev, кг/с +937\\.73[0-9]*\nGps, кг/с +937\\.73[0-9]*\nGss, кг/с +0\nQsg, МВт +239\\.33[0-9]*\nQe, МВт +66\\.87[0-9]*\nQev, МВт +106\\.72[0-9]*\nQps, МВт +65\\.74[0-9]*\nQss, МВт +0\ndTmin\\.ev, С +40\\.92[0-9]*\nT1out\\.ev, С +377\\.59[0-9]*\nT1out\\.ps, С +468\\.88[0-9]*\nT1out\\.ss, С +not computed\nTц, С +not computed\nTs, C +336\\.669[0-9]*\n$")

# JSON: the fields the path writes, loads in kW.
expect_run(ARGS case --default --format json CODE 0 STDERR "")
expect_json_number(239338.4 239338.5 results Qpg)
expect_json_number(0 0 results Qpp)
expect_json_number(73.14 73.15 results dtPe)
expect_json_number(336.669 336.670 results Ts)
expect_json_missing(results Tz)
expect_json_missing(results TtnPPe)
expect_json_missing(results dtPp)

# A case file: water as the coolant, natural circulation at 6.3 MPa without
# superheater; missing keys keep the start values, --set comes last.
file(WRITE ${run_dir}/natural.json [[
{"CoolantCode": "W", "EvaporatorKind": "E", "SectionSet": 1, "pTN": 15.7,
 "TtnB": 320, "TtnE": 290, "pRT": 6.3, "Tpw": 220, "Apr": 1, "Kz": 6, "D": 400}
]])
expect_run(ARGS case natural.json --format json --set D=200 CODE 0)
expect_json_number(0 0 results Qpe)
expect_json_number(0 0 results Gpe)
# One part feedwater (h ≈ 945 kJ/kg at 220 °C) to five of saturated water
# (h' ≈ 1230 kJ/kg at 6.3 MPa): h ≈ 1183 kJ/kg, about 269.5 °C.
expect_json_number(268.5 270.5 results Tz)
expect_json_number(278.7 278.8 results Ts)
expect_json_missing(results Qpp)
expect_json_missing(results TtnPeE)
expect_run(ARGS case natural.json CODE 0 STDERR ""
           STDOUT_MATCHES "\nGss, кг/с +not computed\n.*\nQss, МВт +not computed\n.*\nTц, С +269\\.")

# The superheater in parallel with the evaporator and economizer: its flow is
# its share of the load, and it runs between the generator's ends.
expect_run(ARGS case natural.json --set SectionSet=2 --set SuperheaterPlacement=11
                --set Tpar=300 --format json CODE 0)
expect_json_number(290 290 results TtnPeE)
string(JSON gtn GET "${run_out}" results Gtn)
string(JSON gpe GET "${run_out}" results Gpe)
string(JSON gek GET "${run_out}" results Gek)
if(NOT gpe LESS gtn OR NOT gek LESS gtn)
  message(SEND_ERROR "parallel superheater: branch flows ${gpe}, ${gek} of ${gtn}")
endif()

# The set without superheater counts no superheater load, whatever Tpar holds.
expect_run(ARGS case --default --set SectionSet=1 --set Tpar=336.6693686281237 CODE 0
           STDOUT_MATCHES "\nGps, кг/с +0\n.*\nQps, МВт +0\n.*\nT1out\\.ps, С +not computed\n")

# The reheater in parallel with the economizer; a comma reads as the mark.
expect_run(ARGS case --default --set SectionSet=4 --set ReheaterPlacement=13
                --set TppB=200 --set TppE=300 --set Ppp=0,4 --format json CODE 0)
expect_json_number(198.27 198.28 results Gpp)
expect_json_number(804.06 804.07 results Gek)
expect_json_number(320 320 results TtnPPe)

# Kz and the integer options in --set read as the window reads them: decimal,
# or hexadecimal after $, 0x or x. Each form gives what its decimal value does,
# and Kz does change the result.
set(circulation case --default --set EvaporatorKind=E --set pRT=6.3 --set TtnE=345 --format json)
foreach(pair IN ITEMS "\$6=6" "\$10=16" "0x1a=26" "X1A=26" " +16=16" "10=10")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 form)
  list(GET pair 1 decimal)
  expect_run(ARGS ${circulation} --set Kz=${decimal} CODE 0)
  string(JSON tz_${decimal} GET "${run_out}" results Tz)
  expect_run(ARGS ${circulation} --set "Kz=${form}" CODE 0)
  expect_json_number(${tz_${decimal}} ${tz_${decimal}} results Tz)
endforeach()
if(tz_10 EQUAL tz_16)
  message(SEND_ERROR "Kz 10 and 16: the same circulation water temperature ${tz_10}")
endif()

# Failures of the calculation: exit 1, the message as the routine raised it;
# in JSON the error object, with the inputs' warnings.
# The hint under a stop names the section whose ends fail and its temperatures.
expect_run(ARGS case --default --set TtnE=200 CODE 1 STDOUT ""
           STDERR "error:  Процедура T_NAP для расчета среднего темп.напора.\n Некорректное задание температур теплоносителей.  \nhint: economizer: coolant 290.8058725959288 → 202.1347122295823 °C, water 210 → 336.6693686281237 °C; the coolant must be hotter than the water at both ends (look at T'1, С = 525; T''1, С = 200; Tпв, С = 210; Pп, МПа = 14)\n")
expect_run(ARGS case --default --set TtnE=525 --format json CODE 1 STDERR "" STDOUT [[
{
  "error": {
    "kind": "arith",
    "message": "Floating point division by zero",
    "hint": "look at T'1, С = 525; T''1, С = 525: equal coolant temperatures carry no heat"
  },
  "warnings": [
    "TtnB = 525 °C: the coolant inlet is not above its outlet TtnE = 525 °C"
  ]
}
]])
# The text form gives the inputs' warnings after the error.
expect_run(ARGS case --default --set TtnE=525 CODE 1 STDOUT ""
           STDERR "error: Floating point division by zero\nhint: look at T'1, С = 525; T''1, С = 525: equal coolant temperatures carry no heat\nwarning: TtnB = 525 °C: the coolant inlet is not above its outlet TtnE = 525 °C\n")
function(expect_case_failure kind message)
  expect_run(ARGS case --default ${ARGN} --format json CODE 1 STDERR "")
  expect_json_string("${kind}" error kind)
  expect_json_string("${message}" error message)
  expect_json_missing(results)
endfunction()
expect_case_failure(calc
  "CALC_SG: the natural-circulation evaporator (ЕЦ) has no scheme with a reheater (\"E + Ev + PS + SS\")"
  --set EvaporatorKind=E --set SectionSet=4)
expect_case_failure(arith "Invalid floating point operation" --set pRT=0)

# Usage errors: exit 2, the key and what is wrong with it, then the usage.
set(case_usage "usage: orvanta-calc case FILE.json|--default [--set FIELD=VALUE]... [--format text|json]\n")
function(expect_case_refused message)
  expect_run(ARGS case ${ARGN} CODE 2 STDOUT "" STDERR "error: ${message}\n${case_usage}")
endfunction()
expect_case_refused("unknown key \"Tpr\"" --default --set Tpr=1)
expect_case_refused("SectionSet: 3 is not 1, 2 or 4" --default --set SectionSet=3)
expect_case_refused("SectionSet: 3 is not 1, 2 or 4" --default --set SectionSet=\$3)
expect_case_refused("Kz: \"6,0\" is not an integer" --default --set Kz=6,0)
expect_case_refused("D: \"1.000,5\" is not a number" --default --set D=1.000,5)
expect_case_refused("D: \"\$10\" is not a number" --default --set D=\$10)
expect_case_refused("CoolantCode: \"n\" is not one of the letters WNKPHCBS"
                    --default --set CoolantCode=n)
expect_case_refused("SuperheaterFlag: \"Y\" contradicts SectionSet 1"
                    --default --set SectionSet=1 --set SuperheaterFlag=Y)
file(WRITE ${run_dir}/wrong_type.json [[{"D": "100"}]])
expect_case_refused("wrong_type.json: D: expected a number" wrong_type.json)
file(WRITE ${run_dir}/flags.json [[{"SectionSet": 4, "ReheaterFlag": "N"}]])
expect_case_refused("ReheaterFlag: \"N\" contradicts SectionSet 4" flags.json)
expect_case_refused("expected a case file or --default, one of the two" natural.json --default)
expect_case_refused("expected a case file or --default, one of the two")
expect_case_refused("missing.json: cannot be read: No such file or directory" missing.json)
# A folder, a key given twice, user text with a NUL and a long run of it:
# the path and the reason, the key; quoted text escaped and cut at 60 characters.
file(MAKE_DIRECTORY ${run_dir}/a_folder)
expect_case_refused("a_folder: cannot be read: Is a directory" a_folder)
foreach(command case sweep diagram)
  set(extra)
  if(command STREQUAL "sweep")
    set(extra --vary D=1:2:1)
  endif()
  expect_run(ARGS ${command} a_folder ${extra} CODE 2 STDOUT ""
             STDERR_MATCHES "^error: a_folder: cannot be read: Is a directory\nusage: orvanta-calc ${command} ")
endforeach()
file(WRITE ${run_dir}/twice.json [[{"CoolantCode": "X", "CoolantCode": "N"}]])
expect_case_refused("twice.json: duplicate key \"CoolantCode\"" twice.json)
file(WRITE ${run_dir}/nul.json [[{"CoolantCode": "N\u0000K"}]])
expect_case_refused("nul.json: CoolantCode: \"N\\x00K\" is not one of the letters WNKPHCBS" nul.json)
string(REPEAT "Q" 5000 long)
expect_case_refused("unknown key \"QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ…\"" --default --set ${long}=1)

# A sweep: one CSV line per step; a failing step fills only its error cell.
expect_run(ARGS sweep --default --vary TtnE=200:320:120 CODE 0 STDERR ""
           STDOUT_MATCHES "^TtnE,Gtn,Gek,Gis,Gpe,Gpp,Qpg,Qek,Qis,Qpe,Qpp,TtnIsE,TtnPeE,dtEk,dtIs,dtPe,dtminIs,Ts,error\n200,,,,,,,,,,,,,,,,,,\" Процедура T_NAP для расчета среднего темп\\.напора\\.\n Некорректное задание температур теплоносителей\\.  \"\n320,937\\.73[0-9.,]+,\n$")

# In JSON, one object per step. Kz 1 returns no water to the mix: the
# circulation water is the feedwater (210 °C). Kz 2 mixes it half and half
# with saturated water (h ≈ 899 and 1230 kJ/kg at 6.3 MPa): about 245.6 °C;
# Kz 3 one part to two, about 257 °C.
expect_run(ARGS sweep --default --vary Kz=1:3:1 --set EvaporatorKind=E --set pRT=6.3
                --set TtnE=345 --format json CODE 0 STDERR "")
expect_json_string(Kz vary)
set(steps 0 1 2)
set(lows 209.9 244.5 256)
set(highs 210.1 246.5 258)
foreach(step low high IN ZIP_LISTS steps lows highs)
  math(EXPR kz "${step} + 1")
  expect_json_number(${kz} ${kz} steps ${step} Kz)
  expect_json_number(${low} ${high} steps ${step} results Tz)
endforeach()
expect_json_missing(steps 3)

# --vary reads its numbers as --set does. The flows are D's share of the start
# case's (D 100: G 937.73…).
expect_run(ARGS sweep --default --vary D=1,5:2:0,5 --format json CODE 0 STDERR "")
expect_json_number(1.5 1.5 steps 0 D)
expect_json_number(14.06595 14.0661 steps 0 results Gtn)
expect_json_number(2 2 steps 1 D)
expect_json_number(18.7546 18.7548 steps 1 results Gtn)
expect_json_missing(steps 2)

set(sweep_usage "usage: orvanta-calc sweep FILE.json|--default --vary FIELD=START:STOP:STEP [--set FIELD=VALUE]... [--format csv|json]\n")
function(expect_sweep_refused message vary)
  expect_run(ARGS sweep --default --vary ${vary} CODE 2 STDOUT ""
             STDERR "error: ${message}\n${sweep_usage}")
endfunction()
expect_sweep_refused("--vary: Kz takes whole numbers only" Kz=1:3:0.5)
expect_sweep_refused("--vary: STEP does not lead from START to STOP" D=10:0:1)
expect_sweep_refused("--vary: STEP is zero" D=1:2:0)
expect_sweep_refused("--vary: START \"1.000,5\" is not a number" D=1.000,5:2:1)
expect_sweep_refused("--vary: \"CoolantCode\" is not a numeric input of the case" CoolantCode=1:2:1)
expect_sweep_refused("--vary D=1:2: expected FIELD=START:STOP:STEP" D=1:2)

# A sweep of a geometry key sizes every step: the sizing's numbers after the
# results, a refused geometry in the error cell with its kind, the balance's
# results still there. Tubes step in whole numbers.
expect_run(ARGS sweep --default --vary geometry.evaporator.pitch=1:1.5:0.5 CODE 0 STDERR ""
           STDOUT_MATCHES "^geometry\\.evaporator\\.pitch,Gtn,[^\n]*,Ts,size\\.total\\.area,size\\.total\\.tube_mass,size\\.economizer\\.area,size\\.economizer\\.length,size\\.economizer\\.U_mean,size\\.economizer\\.t_wall_max,size\\.economizer\\.q_max,size\\.evaporator\\.area,[^\n]*,size\\.superheater\\.q_max,error\n1,937\\.73[0-9.,]+,,,,,,,,,,,,,,,,,\"geometry: geometry\\.evaporator\\.pitch = 1: the relative pitch s/d_o must lie in \\(1, 10\\]\"\n1\\.5,937\\.73[0-9.,]+[0-9],\n$")
expect_run(ARGS sweep --default --vary geometry.economizer.tubes=800:900:100 --format json CODE 0 STDERR "")
expect_json_string(geometry.economizer.tubes vary)
expect_json_number(800 800 steps 0 geometry.economizer.tubes)
expect_json_number(1 100000 steps 1 sizing size.total.area)
expect_json_number(1 100000 steps 1 sizing size.economizer.length)
expect_json_missing(steps 1 sizing size.reheater.area)
expect_run(ARGS sweep --default --vary geometry.economizer.pitch=1:1:1 --format json CODE 0 STDERR "")
expect_json_string(geometry steps 0 sizing_error kind)
expect_json_number(937 938 steps 0 results Gtn)
# A case with a geometry of its own sizes a sweep of an input too.
expect_run(ARGS sweep --default --set geometry.economizer.tubes=700 --vary Tpw=200:200:1 CODE 0
           STDERR "" STDOUT_MATCHES "^Tpw,[^\n]*,Ts,size\\.total\\.area,")
expect_sweep_refused("--vary: geometry.reheater.pitch: the case's scheme has no reheater"
                     geometry.reheater.pitch=1.2:1.8:0.1)
expect_sweep_refused("--vary: geometry.economizer.tubes takes whole numbers only"
                     geometry.economizer.tubes=800:900:0.5)
expect_sweep_refused("--vary: \"geometry.economizer.colour\" is not a numeric input of the case"
                     geometry.economizer.colour=1:2:1)
