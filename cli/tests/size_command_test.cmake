# End to end: orvanta-calc size, its forms, the property set and every way it stops.
# Run as: cmake -DCALC=path/to/orvanta-calc -P size_command_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)

# The start case's three sections; its 100 kg/s of water through 900 tubes of
# 16 × 2 mm: G = 100 / (900 · π · 0.012² / 4) = 982.4379 kg/(m²·s).
expect_run(ARGS size --default --format json CODE 0 STDERR "")
expect_json_string("economizer" sections 0 section)
expect_json_string("evaporator" sections 1 section)
expect_json_string("superheater" sections 2 section)
expect_json_missing(sections 3)
expect_json_number(982.437 982.439 sections 0 water_mass_flux 0)
expect_json_number(982.437 982.439 sections 2 water_mass_flux 1)
expect_json_number(0.8999999 0.9000001 sections 1 dryout_at)
string(JSON dryout TYPE "${run_out}" sections 0 dryout_at)
if(NOT dryout STREQUAL "NULL")
  message(SEND_ERROR "economizer dryout_at is ${dryout}, expected null")
endif()
expect_run(ARGS size --default CODE 0 STDERR ""
           STDOUT_MATCHES "^economizer: area [0-9.]+ m2, length [0-9.]+ m, U_mean [0-9.]+ W/\\(m2 K\\)\n")
expect_run(ARGS size --default --set PropertySet=handbook --format json CODE 0 STDERR "")
expect_json_string("superheater" sections 2 section)

# The stops: a geometry key named, crossing lines, the balance's own stop.
expect_run(ARGS size --default --set geometry.evaporator.pitch=0.9 --format json CODE 1 STDERR "")
expect_json_string("geometry" error kind)
expect_json_string("geometry.evaporator.pitch = 0.9: the relative pitch s/d_o must lie in (1, 10]"
                   error message)
set(co2 --default --set CoolantCode=C --set D=60 --set pRT=19 --set Tpw=165 --set Tpar=425
        --set TtnB=555 --set TtnE=182)
expect_run(ARGS size ${co2} --format json CODE 1 STDERR "")
expect_json_string("crossing" error kind)
expect_run(ARGS size --default --set TtnE=525 CODE 1 STDOUT ""
           STDERR "error: Floating point division by zero\n")

# Usage: a case is required, an unknown format refused.
expect_run(ARGS size CODE 2 STDOUT ""
           STDERR_MATCHES "^error: expected a case file or --default, one of the two\n")
expect_run(ARGS size --default --format csv CODE 2 STDOUT "" STDERR_MATCHES "^error: ")

# diagram --sizing: every point gains U, alpha_coolant, alpha_water and the
# outer heat flux, with q = U·(T_coolant − T_water) at each.
expect_run(ARGS diagram --default --points 2 --sizing CODE 0 STDERR "")
string(JSON n LENGTH "${run_out}" sections 0 points 0)
string(JSON tc GET "${run_out}" sections 0 points 0 1)
string(JSON tw GET "${run_out}" sections 0 points 0 2)
string(JSON u GET "${run_out}" sections 0 points 0 3)
string(JSON flux GET "${run_out}" sections 0 points 0 6)
if(NOT n EQUAL 7)
  message(SEND_ERROR "diagram --sizing: ${n} numbers a point, expected 7")
endif()
# CMake has no floating point: awk compares U·gap with the flux.
execute_process(COMMAND awk "BEGIN { d = ${u} * (${tc} - ${tw}) / ${flux} - 1; exit (d < 1e-9 && d > -1e-9) ? 0 : 1 }"
                RESULT_VARIABLE flux_off)
if(flux_off)
  message(SEND_ERROR "diagram --sizing: U·gap ${u}·(${tc} − ${tw}) is not the flux ${flux}")
endif()
string(JSON sizing_error TYPE "${run_out}" sizing_error)
if(NOT sizing_error STREQUAL "NULL")
  message(SEND_ERROR "diagram --sizing: sizing_error is ${sizing_error}, expected null")
endif()
expect_run(ARGS diagram --default --points 2 --sizing --set geometry.evaporator.pitch=0.9
           CODE 0 STDERR "")
expect_json_string("geometry" sizing_error kind)
