# End to end: orvanta-calc coolant cp|prop, single and batch forms, exit codes.
# Run as: cmake -DCALC=path/to/orvanta-calc -P coolant_command_test.cmake

include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)

# Heat capacity by coolant code: the value alone, shortest form.
expect_run(ARGS coolant cp P 500 CODE 0 STDOUT "0.1473\n" STDERR "^$")
expect_run(ARGS coolant cp H -50 CODE 0 STDOUT "5.193\n")
expect_run(ARGS coolant cp B 2000 CODE 0 STDOUT "0.1465\n")
expect_run(ARGS coolant cp S 0 CODE 0 STDOUT "1.1032\n")
expect_run(ARGS coolant cp K 100 CODE 0 STDOUT "0.7209430000000001\n")
expect_run(ARGS coolant cp N 400 CODE 0 STDOUT "1.2703936\n")
expect_run(ARGS coolant cp C 350 CODE 0 STDOUT "1.0868550125\n")

# A correlation's range stop: its own text on stderr, exit 1.
expect_run(ARGS coolant cp P 299 CODE 1 STDOUT ""
           STDERR "^error:  Авост в CWPB\\. Аргумент вне диапазона допус-тимых \\(300-800 гр\\.Ц\\.\\) значений ,t= 299\\.000\n$")
expect_run(ARGS coolant cp K 99.999 CODE 1 STDERR "^error:  Авост в SWKL\\..*,t=  99\\.999\n$")
# An overflow is an arithmetic fault, never an infinity.
expect_run(ARGS coolant cp S 1e200 CODE 1 STDERR "^error: Floating point overflow\n$")

# Water and unknown codes have no heat capacity: usage errors naming the code.
expect_run(ARGS coolant cp W 300 CODE 2 STDOUT ""
           STDERR "^error: coolant W \\(water\\) has no heat capacity.*usage: orvanta-calc coolant cp CODE T")
expect_run(ARGS coolant cp n 400 CODE 2 STDERR "^error: unknown coolant code 'n'.*usage:")
expect_run(ARGS coolant cp XY 400 CODE 2 STDERR "^error: unknown coolant code 'XY'.*usage:")
expect_run(ARGS coolant cp N hot CODE 2 STDERR "not a number: 'hot'.*usage:")
expect_run(ARGS coolant cp N 400,5 CODE 2 STDERR "not a number: '400,5'")
expect_run(ARGS coolant cp N CODE 2)
expect_run(ARGS coolant cp N 400 500 CODE 2 STDERR "usage:")

# Properties from the correlations, either case of the letter.
expect_run(ARGS coolant prop P L 550 CODE 0 STDOUT "15.664750000000002\n")
expect_run(ARGS coolant prop K c 500 CODE 0 STDOUT "0.6789000000000001\n")
expect_run(ARGS coolant prop H N 350 CODE 0 STDOUT "42.62350000000001\n")
expect_run(ARGS coolant prop H C -1000 CODE 0 STDOUT "5.193\n")
expect_run(ARGS coolant prop N R 0 CODE 0 STDOUT "949.57\n")
expect_run(ARGS coolant prop C M 1000.001 CODE 1 STDERR "^error:  Авост в SWCO2\\..*,t=1000\\.001\n$")
expect_run(ARGS coolant prop N C 800.001 CODE 1
           STDERR "^error:  Авост в CWNA\\. Аргумент вне диапазона допустимых значений ,t= 800\\.001\n$")

# A letter the coolant has no formula for, or a coolant without correlations.
expect_run(ARGS coolant prop P M 500 CODE 2
           STDERR "^error: coolant P has no property 'M'.*usage: orvanta-calc coolant prop CODE LETTER T")
expect_run(ARGS coolant prop N n 500 CODE 2 STDERR "^error: coolant N has no property 'n'")
expect_run(ARGS coolant prop K X 500 CODE 2 STDERR "^error: coolant K has no property 'X'")
expect_run(ARGS coolant prop B C 500 CODE 2 STDERR "^error: coolant code 'B' has no property correlation")
expect_run(ARGS coolant prop W C 300 CODE 2 STDERR "^error: coolant code 'W' has no property correlation")
expect_run(ARGS coolant prop H R 1e999 CODE 2 STDERR "not a number: '1e999'")

# Batch: one line out per line in, errors in place, exit 0.
expect_run(ARGS coolant cp N - CODE 0 INPUT "400\n900\nx\n"
           STDOUT "1.2703936\nerror:  Авост в CWNA. Аргумент вне диапазона допустимых значений ,t= 900.000\nerror: not a number: 'x'\n")
expect_run(ARGS coolant prop H r - CODE 0 INPUT "350\n" STDOUT "0.07699249999999999\n")
