# End to end: orvanta-calc diagram, and the crossing warning of case.
# Run as: cmake -DCALC=path/to/orvanta-calc -P diagram_command_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)

# The start case: economizer, evaporator, superheater. The pinch is at the
# hot end, coolant in at 525 °C against live steam at 490 °C; the evaporator's
# smallest gap where the coolant leaves it (dTmin.ev of the balance, 40.93 °C).
expect_run(ARGS diagram --default CODE 0 STDERR "")
expect_json_string("economizer" sections 0 section)
expect_json_string("evaporator" sections 1 section)
expect_json_string("superheater" sections 2 section)
expect_json_missing(sections 3)
expect_json_string("superheater" pinch section)
expect_json_number(34.99999 35.00001 pinch dt)
expect_json_number(0.99999 1 sections 2 dt_min_at)
expect_json_number(40.928 40.930 sections 1 dt_min)
expect_json_number(0 0 sections 1 dt_min_at)
expect_json_number(210 210 sections 0 water_in)
expect_json_number(490 490 sections 2 water_out)
string(JSON crossed GET "${run_out}" crossed)
string(JSON balance_error TYPE "${run_out}" balance_error)
string(JSON points LENGTH "${run_out}" sections 0 points)
if(NOT crossed STREQUAL "OFF" OR NOT balance_error STREQUAL "NULL" OR points LESS 101)
  message(SEND_ERROR "start case: crossed ${crossed}, balance_error ${balance_error}, ${points} points")
endif()
expect_json_number(0 0 sections 0 points 0 0)
expect_json_number(66871.25 66871.26 sections 0 points 100 0)

# CO2 heating water at 19 MPa: both economizer ends pass, yet two thirds
# along it the coolant is about 12 °C colder than the water.
set(co2 --default --set CoolantCode=C --set D=60 --set pRT=19 --set Tpw=165 --set Tpar=425
        --set TtnB=555 --set TtnE=182)
expect_run(ARGS diagram ${co2} --points 11 CODE 0 STDERR "")
expect_json_string("economizer" pinch section)
expect_json_number(-13 -11 pinch dt)
expect_json_number(0.6 0.75 sections 0 dt_min_at)
string(JSON crossed GET "${run_out}" crossed)
string(JSON points LENGTH "${run_out}" sections 0 points)
if(NOT crossed STREQUAL "ON" OR points LESS 11)
  message(SEND_ERROR "crossing case: crossed ${crossed}, ${points} points")
endif()
# The balance itself passes it; case says so in its warnings.
expect_run(ARGS case ${co2} --format json CODE 0 STDERR "")
expect_json_string("economizer: the coolant and water lines cross inside the section; the coolant is 12.216 °C colder than the water at 0.675 of the section's load" warnings 0)
expect_json_missing(warnings 1)
expect_run(ARGS case ${co2} CODE 0 STDERR ""
           STDOUT_MATCHES "\nTs, C +361\\.47[0-9]*\nwarning: economizer: the coolant and water lines cross inside the section; the coolant is 12\\.216 °C colder than the water at 0\\.675 of the section's load\n$")
expect_run(ARGS case --default --format json CODE 0 STDERR "")
string(JSON warnings LENGTH "${run_out}" warnings)
if(NOT warnings EQUAL 0)
  message(SEND_ERROR "start case: ${warnings} warnings\n${run_out}")
endif()

# The heads stop at a section end: the diagram is drawn with the stop.
expect_run(ARGS diagram --default --set TtnE=200 CODE 0 STDERR "")
expect_json_string("calc" balance_error kind)
expect_json_string(" Процедура T_NAP для расчета среднего темп.напора.\n Некорректное задание температур теплоносителей.  " balance_error message)
string(JSON crossed GET "${run_out}" crossed)
if(NOT crossed STREQUAL "ON")
  message(SEND_ERROR "T_NAP stop: the diagram shows no crossing\n${run_out}")
endif()

# A stop before the profile: no diagram, the error alone.
expect_run(ARGS diagram --default --set TtnE=525 CODE 1 STDERR ""
           STDOUT "{\n  \"error\": {\n    \"kind\": \"arith\",\n    \"message\": \"Floating point division by zero\"\n  }\n}\n")
expect_run(ARGS diagram --default --set TtnE=525 --format csv CODE 1 STDOUT ""
           STDERR "error: Floating point division by zero\n")

# CSV: one row per point, each section from q = 0 to its load.
expect_run(ARGS diagram --default --points 2 --format csv CODE 0 STDERR ""
           STDOUT_MATCHES "^section,q,t_coolant,t_water\neconomizer,0,320\\.355[0-9]*,210\n(economizer,[^\n]*\n)+evaporator,0,377\\.59[0-9]*,336\\.669[0-9]*\n")
string(REGEX MATCHALL "\n[a-z]+," rows "${run_out}")
list(LENGTH rows count)
if(count LESS 6)
  message(SEND_ERROR "csv with --points 2: ${count} rows\n${run_out}")
endif()

# Usage errors: exit 2.
foreach(points 1 100001 x)
  expect_run(ARGS diagram --default --points ${points} CODE 2 STDOUT "")
endforeach()
