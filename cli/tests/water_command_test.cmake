# End to end: orvanta-calc water, single and batch forms, exit codes.
# Run as: cmake -DCALC=path/to/orvanta-calc -P water_command_test.cmake

include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)

# One value, the shortest text that reads back to the same double.
expect_run(ARGS water ts 0.1 CODE 0 STDOUT "99.60591861133764\n")
expect_run(ARGS water h 0.1 50 CODE 0 STDOUT "209.41179856705733\n")
expect_run(ARGS water region 25 360 CODE 0 STDOUT "3  ОКОЛОКРИТИЧЕСКАЯ (область 3)\n")
expect_run(ARGS water region 20 360 CODE 0 STDOUT "31\n")
expect_run(ARGS water regionph 40 2700 CODE 0 STDOUT "23  ПЕРЕГРЕТЫЙ ПАР (подобласть 2с)\n")

# A diagnostic stop: its text on stderr, exit 1.
expect_run(ARGS water hsw 22.1 CODE 1
           STDERR "^error: При данном давлении нет состояния насыщения \\(HSW_P\\)\n$")
expect_run(ARGS water ts 0 CODE 1 STDERR "^error: Invalid floating point operation\n$")

# Usage errors: exit 2 with the usage.
expect_run(ARGS water h 1 CODE 2 STDERR "usage: orvanta-calc water h P T")
expect_run(ARGS water h 1 abc CODE 2 STDERR "not a number: 'abc'")
expect_run(ARGS water h +-1 20 CODE 2 STDERR "not a number: '[+]-1'")
expect_run(ARGS water h +1 20 CODE 0 STDOUT "84.85846523502777\n")
expect_run(ARGS water nosuch 1 CODE 2)

# Batch: one line out per line in, errors in place, exit 0.
expect_run(ARGS water t - CODE 0
           INPUT "3 500\n0.0009 1000\n\n1 x\n0.1 1000\n"
           STDOUT "118.64850876242565\nerror: ЗАДАННЫЕ P И H ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:\nerror: expected 2 numbers\nerror: not a number: 'x'\n99.60591861133764\n")
