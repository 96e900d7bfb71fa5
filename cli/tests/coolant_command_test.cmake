# End to end: orvanta-calc coolant cp|prop, single and batch forms, exit codes.
# Run as: cmake -DCALC=path/to/orvanta-calc -P coolant_command_test.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)

set(cp_usage "usage: orvanta-calc coolant cp CODE T  |  orvanta-calc coolant cp CODE -\n")
set(prop_usage
    "usage: orvanta-calc coolant prop CODE LETTER T  |  orvanta-calc coolant prop CODE LETTER -\n")

# Heat capacity by coolant code: the value alone, shortest form.
expect_outputs(PREFIX coolant cp ROWS
  "P 500|0.1473"
  "H -50|5.193"
  "B 2000|0.1465"
  "S 0|1.1032"
  "K 100|0.7209430000000001"
  "N 400|1.2703936"
  "C 350|1.0868550125")

# T reads as the window reads a real: either decimal mark, blanks around, a
# sign, an exponent. The sodium polynomial at 400.5 °C is 1.270386169088969.
foreach(t IN ITEMS "400,5" "400.5" " 400,5 " "+4,005e2" "4005E-1" "400,50")
  expect_run(ARGS coolant cp N "${t}" CODE 0 STDOUT "1.2703861690889695\n" STDERR "")
endforeach()

# A correlation's range stop: its own text on stderr, exit 1.
expect_run(ARGS coolant cp P 299 CODE 1 STDOUT ""
           STDERR "error: CP_TN(P, 299):  Авост в CWPB. Аргумент вне диапазона допус-тимых (300-800 гр.Ц.) значений ,t= 299.000\n")
expect_run(ARGS coolant cp K 99.999 CODE 1 STDOUT ""
           STDERR "error: CP_TN(K, 99.999):  Авост в SWKL. Аргумент вне диапазона допус-тимых (100-800 гр.Ц.) значений ,t=  99.999\n")
# An overflow is an arithmetic fault, never an infinity.
expect_run(ARGS coolant cp S 1e200 CODE 1 STDOUT "" STDERR "error: CP_TN(S, 1e+200): Floating point overflow\n")

# Water and unknown codes have no heat capacity, and T is a real: no
# hexadecimal. Usage errors naming the code or the text.
function(expect_cp_refused message)
  expect_run(ARGS coolant cp ${ARGN} CODE 2 STDOUT "" STDERR "error: ${message}\n${cp_usage}")
endfunction()
expect_cp_refused("coolant W (water) has no heat capacity: it is balanced by enthalpy" W 300)
expect_cp_refused("unknown coolant code 'n' (one of NKPHCBS)" n 400)
expect_cp_refused("unknown coolant code 'XY' (one of NKPHCBS)" XY 400)
expect_cp_refused("not a number: 'hot'" N hot)
expect_cp_refused("not a number: '400,5,'" N 400,5,)
expect_cp_refused("not a number: '\$190'" N \$190)
expect_cp_refused("not a number: '0x190'" N 0x190)
expect_cp_refused("expected 1 number, or -" N 400 500)
expect_run(ARGS coolant cp N CODE 2 STDOUT "")

# Properties from the correlations, either case of the letter.
expect_outputs(PREFIX coolant prop ROWS
  "P L 550|15.664750000000002"
  "K c 500|0.6789000000000001"
  "H N 350|42.62350000000001"
  "H C -1000|5.193"
  "N R 0|949.57")
expect_run(ARGS coolant prop C M 1000.001 CODE 1 STDOUT ""
           STDERR "error: SWCO2(M, 1000.001):  Авост в SWCO2. Аргумент вне диапазона допус-тимых (0-1000 гр.Ц.) значений ,t=1000.001\n")
expect_run(ARGS coolant prop N C 800.001 CODE 1 STDOUT ""
           STDERR "error: CWNA(C, 800.001):  Авост в CWNA. Аргумент вне диапазона допустимых значений ,t= 800.001\n")

# A letter the coolant has no formula for, or a coolant without correlations.
function(expect_prop_refused message)
  expect_run(ARGS coolant prop ${ARGN} CODE 2 STDOUT "" STDERR "error: ${message}\n${prop_usage}")
endfunction()
expect_prop_refused("coolant P has no property 'M' (one of CLNPR, either case)" P M 500)
expect_prop_refused("coolant N has no property 'n' (one of CLMPR, either case)" N n 500)
expect_prop_refused("coolant K has no property 'X' (one of CLMNPR, either case)" K X 500)
expect_prop_refused("coolant code 'B' has no property correlation (one of N K P H C)" B C 500)
expect_prop_refused("coolant code 'W' has no property correlation (one of N K P H C)" W C 300)
expect_prop_refused("not a number: '1e999'" H R 1e999)

# Batch: one line out per line in, errors in place, exit 0; each line read
# as an argument is.
expect_run(ARGS coolant cp N - CODE 0 INPUT "400\n900\nx\n 400,5 \n\$190\n" STDERR ""
           STDOUT "1.2703936\nerror: CP_TN(N, 900):  Авост в CWNA. Аргумент вне диапазона допустимых значений ,t= 900.000\nerror: not a number: 'x'\n1.2703861690889695\nerror: not a number: '\$190'\n")
expect_run(ARGS coolant prop H r - CODE 0 INPUT "350\n" STDOUT "0.07699249999999999\n" STDERR "")

# A command the group does not have names what was given and what it takes.
set(group_usage "usage: orvanta-calc coolant COMMAND ..., see orvanta-calc coolant --help\n")
expect_run(ARGS coolant rho N 300 CODE 2 STDOUT ""
           STDERR "error: unknown coolant command 'rho' (one of cp, prop)\n${group_usage}")
expect_run(ARGS coolant CODE 2 STDOUT ""
           STDERR "error: a coolant command is required (one of cp, prop)\n${group_usage}")
