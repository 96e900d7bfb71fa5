# End to end: orvanta-calc water, single and batch forms, exit codes.
# Run as: cmake -DCALC=path/to/orvanta-calc -P water_command_test.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)

# One value, the shortest text that reads back to the same double.
expect_outputs(PREFIX water ROWS
  "ts 0.1|99.60591861133764"
  "h 0.1 50|209.41179856705733"
  "h +1 20|84.85846523502777"
  "region 25 360|3  ОКОЛОКРИТИЧЕСКАЯ (область 3)"
  "region 20 360|31"
  "regionph 40 2700|23  ПЕРЕГРЕТЫЙ ПАР (подобласть 2с)")

# A diagnostic stop: its text on stderr, exit 1.
expect_run(ARGS water hsw 22.1 CODE 1 STDOUT ""
           STDERR "error: HSW_P(22.1): При данном давлении нет состояния насыщения (HSW_P)\n")
# The routine and its arguments name where it failed; the message stays the platform's.
expect_run(ARGS water ts 0 CODE 1 STDOUT "" STDERR "error: TS_P(0): Invalid floating point operation\n")
expect_run(ARGS water ts -0 CODE 1 STDOUT "" STDERR "error: TS_P(-0): Invalid floating point operation\n")
expect_run(ARGS water region 0.001 5000 CODE 1 STDOUT ""
           STDERR "error: REG_PT(0.001, 5000): ЗАДАННЫЕ P И T ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:\n")

# Usage errors: exit 2, what is wrong and the usage.
set(h_usage "usage: orvanta-calc water h P T  |  orvanta-calc water h -\n")
expect_run(ARGS water h 1 abc CODE 2 STDOUT "" STDERR "error: not a number: 'abc'\n${h_usage}")
expect_run(ARGS water h +-1 20 CODE 2 STDOUT "" STDERR "error: not a number: '+-1'\n${h_usage}")
expect_run(ARGS water h 1 CODE 2 STDOUT "" STDERR "error: expected 2 numbers, or -\n${h_usage}")
set(group_usage "usage: orvanta-calc water COMMAND ..., see orvanta-calc water --help\n")
expect_run(ARGS water nosuch 1 CODE 2 STDOUT ""
           STDERR "error: unknown water command 'nosuch' (one of ts, hsw, hsp, h, t, region, regionph)\n${group_usage}")
expect_run(ARGS water CODE 2 STDOUT ""
           STDERR "error: a water command is required (one of ts, hsw, hsp, h, t, region, regionph)\n${group_usage}")

# Batch: one line out per line in, errors in place, exit 0. Each line reads
# its numbers as the window does: either decimal mark, an exponent, no hex.
expect_run(ARGS water t - CODE 0
           INPUT "3 500\n0.0009 1000\n\n1 x\n0.1 1000\n0,1 1000\n 1e-1  1,0E3 \n\$1 1000\n"
           STDOUT "118.64850876242565\nerror: T_PH(9e-04, 1000): ЗАДАННЫЕ P И H ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:\nerror: expected 2 numbers\nerror: not a number: 'x'\n99.60591861133764\n99.60591861133764\n99.60591861133764\nerror: not a number: '\$1'\n"
           STDERR "")
