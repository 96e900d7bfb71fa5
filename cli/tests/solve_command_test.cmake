# End to end: orvanta-calc solve, its output forms, stops and usage errors.
# Run as: cmake -DCALC=path/to/orvanta-calc -P solve_command_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)

# The steam pressure at which water boils at 300 °C: 8.5877 MPa (IF97 region 4).
expect_run(ARGS solve --default --vary pRT=5:12 --target Ts=300 --format json CODE 0 STDERR "")
expect_json_number(8.58770 8.58771 solution pRT)
expect_json_number(299.999999999 300.000000001 results Ts)
expect_json_number(1 200 evaluations)
expect_json_missing(results Tz)

# The text form: the solution, then the window's result column.
expect_run(ARGS solve --default --vary D=1,5:500 --target Qpg=300000 CODE 0 STDERR ""
           STDOUT_MATCHES "^D = 125\\.3455[0-9]* \\([0-9]+ evaluations\\)\nG, кг/с +1175\\.4[0-9]*\n")

# Stops: exit 1 with the kind and where it happened.
set(usage "usage: orvanta-calc solve FILE.json|--default [--set FIELD=VALUE]... --vary FIELD=LO:HI --target RESULT=VALUE [--format text|json]\n")
expect_run(ARGS solve --default --vary D=100:200 --target Qpg=1e9 --format json CODE 1 STDERR "")
expect_json_string("not_bracketed" error kind)
expect_json_string("Qpg = 1e+09 is not bracketed: Qpg(D = 100) = 239338.42194650264, Qpg(D = 200) = 478676.8438930053" error message)
expect_run(ARGS solve --default --vary D=-100:100 --target Qpg=0 CODE 1 STDOUT ""
           STDERR "error: at D = 0: T_TN: coolant flow through the section is zero\n")
expect_run(ARGS solve --default --vary TtnE=300:525 --target Gtn=1000 --format json CODE 1)
expect_json_string("arith" error kind)
expect_json_string("at TtnE = 525: Floating point division by zero" error message)

# Usage errors: exit 2, naming the problem.
foreach(row
    "--vary Kz=1:3 --target Qpg=1|--vary: \"Kz\" is not a real input of the case"
    "--vary Dx=1:2 --target Qpg=1|--vary: \"Dx\" is not a real input of the case"
    "--vary D=1:2 --target Qx=1|--target: \"Qx\" is not a result of the case"
    "--vary D=1:2 --target Tz=25|--target: Tz is not computed by the case's scheme"
    "--vary D=3:1 --target Qpg=25|--vary: LO 3 is not below HI 1"
    "--vary D=2 --target Qpg=25|--vary D=2: expected FIELD=LO:HI"
    "--vary D=1:2 --target Qpg|--target Qpg: expected RESULT=VALUE"
    "--vary D=1:2 --target Qpg=x|--target: VALUE \"x\" is not a number"
    "--vary geometry.evaporator.tubes=800:900 --target size.total.area=1|--vary: \"geometry.evaporator.tubes\" is not a real input of the case"
    "--vary geometry.reheater.pitch=1:2 --target size.total.area=1|--vary: geometry.reheater.pitch: the case's scheme has no reheater"
    "--vary TtnE=300:330 --target size.reheater.area=1|--target: size.reheater.area is not computed by the case's scheme"
    "--vary geometry.evaporator.pitch=1.2:1.8 --target Qpg=1|--target: Qpg does not depend on geometry.evaporator.pitch"
    "--vary TtnE=300:330 --target size.total.length=1|--target: \"size.total.length\" is not a result of the case")
  string(FIND "${row}" "|" bar)
  string(SUBSTRING "${row}" 0 ${bar} arguments)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${row}" ${after} -1 message)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  expect_run(ARGS solve --default ${arguments} CODE 2 STDOUT "" STDERR "error: ${message}\n${usage}")
endforeach()

# Goal seek on a geometry key for a sizing number: the answer inside the
# bracket, the surface reached, the sizing beside the results.
expect_run(ARGS solve --default --vary geometry.evaporator.pitch=1.2:1.8 --target size.total.area=780
           --format json CODE 0 STDERR "")
expect_json_number(1.2 1.8 solution geometry.evaporator.pitch)
expect_json_number(779.999999 780.000001 sizing size.total.area)
expect_json_number(239338 239339 results Qpg)
expect_run(ARGS solve --default --vary TtnE=300:330 --target size.total.area=780 CODE 0 STDERR ""
           STDOUT_MATCHES "^TtnE = [0-9.]+ \\([0-9]+ evaluations\\)\nG, кг/с ")
# After the window's result column, the sizing's numbers, the target's first.
string(FIND "${run_out}" "Ts, C" results_end)
string(SUBSTRING "${run_out}" ${results_end} -1 sized)
if(NOT sized MATCHES "^Ts, C [^\n]*\nsize\\.total\\.area = (779\\.99999|780)[0-9.e+]* m2\nsize\\.total\\.tube_mass = [0-9.]+ kg\nsize\\.economizer\\.area = ")
  message(SEND_ERROR "solve for size.total.area: the sizing does not follow the results\n${run_out}")
endif()
# The sizing's stop ends it with its kind.
expect_run(ARGS solve --default --vary geometry.evaporator.pitch=1:2 --target size.total.area=780
           --format json CODE 1 STDERR "")
expect_json_string("geometry" error kind)
