# End to end: orvanta-calc coolant cp|prop|state, single and batch forms, exit codes.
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
  "N R 0|949.57")
expect_run(ARGS coolant prop H C -1000 CODE 0 STDOUT "5.193\n"
           STDERR "warning: SWHE(C, -1000): the temperature is below absolute zero (-273.15 °C); the value stays as computed\n")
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
           STDERR "error: unknown coolant command 'rho' (one of cp, prop, state)\n${group_usage}")
expect_run(ARGS coolant CODE 2 STDOUT ""
           STDERR "error: a coolant command is required (one of cp, prop, state)\n${group_usage}")

# A value below absolute zero, or a non-positive property, is printed as
# computed with a warning on standard error.
expect_run(ARGS coolant cp B -1000 CODE 0 STDOUT "0.1465\n"
           STDERR "warning: CP_TN(B, -1000): the temperature is below absolute zero (-273.15 °C); the value stays as computed\n")
# NHE_T(−273.15) = 9.615 − 0.0724·273.15 + 6.26e-5·273.15² < 0
expect_run(ARGS coolant prop H n -273.15 CODE 0 STDOUT "-5.490416251500001\n"
           STDERR "warning: SWHE(n, -273.15): the correlation gives a non-positive value; it stays as computed\n")
expect_run(ARGS coolant cp N 400 CODE 0 STDOUT "1.2703936\n" STDERR "")

# The whole state in SI units. Lead, specified: CWPB's values, μ = ν·ρ.
set(state_usage "usage: orvanta-calc coolant state CODE T [P] [--set PropertySet=handbook] [--format text|json]  |  orvanta-calc coolant state CODE - ...\n")
expect_outputs(PREFIX coolant state ROWS
  "P 400|rho 10592 kg/m³, cp 0.1473 kJ/(kg·K), lambda 15.22 W/(m·K), mu 0.00222347264 Pa·s, nu 2.0991999999999996e-07 m²/s, Pr 0.021692")
# Helium at 7 MPa and 500 °C: ρ = 7e6 / (2077.1 · 773.15) = 4.3589 kg/m³.
expect_run(ARGS coolant state H 500 7 --format json CODE 0 STDERR ""
           STDOUT_MATCHES "^{\"code\":\"H\",\"t\":500(\\.0)?,\"p\":7(\\.0)?,\"rho\":4\\.35889968208147[0-9]*,\"cp\":5\\.193,\"lambda\":[^,]+,\"mu\":[^,]+,\"nu\":[^,]+,\"Pr\":[^,]+}\n$")
# Petersen's helium, 4.3126 kg/m³ at the same point; sodium by Fink &
# Leibowitz, cp 1.30943 kJ/(kg·K) at 300 °C; without a pressure "p" is null.
expect_run(ARGS coolant state H 500 7 --set PropertySet=handbook --format json CODE 0 STDERR "")
expect_json_number(4.31262 4.31263 rho)
expect_json_number(5.195 5.195 cp)
expect_run(ARGS coolant state N 300 --set PropertySet=handbook --format json CODE 0 STDERR "")
expect_json_number(1.309433 1.309434 cp)
string(JSON p_type TYPE "${run_out}" p)
if(NOT p_type STREQUAL "NULL")
  message(SEND_ERROR "coolant state N: p is ${p_type}, expected null")
endif()

# Every coolant takes a pressure: a liquid metal's state is the same at any,
# which the text says, and the JSON echoes it.
foreach(code N K P B S)
  expect_run(ARGS coolant state ${code} 450 CODE 0 STDERR "")
  set(alone "${run_out}")
  string(REPLACE "\n" "; P does not change the state of coolant ${code}\n" noted "${alone}")
  expect_run(ARGS coolant state ${code} 450 16.5 CODE 0 STDOUT "${noted}" STDERR "")
  expect_run(ARGS coolant state ${code} 450 16.5 --format json CODE 0 STDERR "")
  expect_json_number(16.5 16.5 p)
endforeach()
expect_run(ARGS coolant state H 500 7 CODE 0 STDERR "" STDOUT_MATCHES "Pr [0-9.e-]+\n$")

# Water is the IAPWS-IF97 state in both sets: at 3 MPa and 300 K the
# formulation's own check values, v = 0.100215168e-2 m³/kg, cp = 4.17301218.
foreach(set specified handbook)
  expect_run(ARGS coolant state W 26.85 3 --set PropertySet=${set} --format json CODE 0 STDERR "")
  expect_json_number(997.852939 997.852941 rho)
  expect_json_number(4.173012 4.173013 cp)
endforeach()

# Handbook set: outside a range the calculation stops, exit 1; specified set:
# the alloys warn and compute.
expect_run(ARGS coolant state P 1100 --set PropertySet=handbook CODE 1 STDOUT ""
           STDERR "error: State_TN(P, 1100): lead thermal conductivity at 1100 °C (1373.15 K): outside 600.6–1300 K, the range of the OECD/NEA 2015 handbook on lead and lead–bismuth\n")
expect_run(ARGS coolant state B 1000 CODE 0 STDOUT_MATCHES "^rho 9418\\.81705 kg/m³, cp 0\\.1465 "
           STDERR "warning: State_TN(B, 1000): lead–bismuth thermal conductivity at 1000 °C (1273.15 K): outside 398–1100 K, the range of the OECD/NEA 2015 handbook on lead and lead–bismuth\n")

# Batch: one T P per line for the gases, errors in place.
expect_run(ARGS coolant state H - --set PropertySet=handbook CODE 0 INPUT "500 7\n500 12\n500\n" STDERR ""
           STDOUT_MATCHES "^rho 4\\.312624819372611 kg/m³[^\n]*\nerror: State_TN\\(H, 500, 12\\): helium properties at 12 MPa: outside 0\\.1–10 MPa \\(1–100 bar\\), the range of Petersen 1970 \\(Risø Report No\\. 224\\)\nerror: expected 2 numbers\n$")

function(expect_state_refused message)
  expect_run(ARGS coolant state ${ARGN} CODE 2 STDOUT "" STDERR "error: ${message}\n${state_usage}")
endfunction()
expect_state_refused("unknown coolant code 'x' (one of WNKPHCBS)" x 300)
expect_state_refused("expected 2 numbers, or -" H 300)
expect_state_refused("expected 1 number, or -" N)
expect_state_refused("expected 1 number, or -" N 300 1 2)
expect_state_refused("--set: expected a value, not the option '--format'" N 300 --set --format json)
expect_state_refused("--format: expected a value, not the option '--set'" N 300 --format --set PropertySet=handbook)
expect_state_refused("coolant state takes --set PropertySet=specified|handbook, not 'D=5'" N 300 --set D=5)
expect_state_refused("coolant state takes --set PropertySet=specified|handbook, not 'PropertySet=Handbook'" N 300 --set PropertySet=Handbook)
expect_state_refused("unknown format 'csv' (one of text, json)" N 300 --format csv)
# The options may stand anywhere after the code, also as --set=VALUE.
expect_run(ARGS coolant state P --format=json 400 --set=PropertySet=specified CODE 0 STDERR ""
           STDOUT_MATCHES "^{\"code\":\"P\",\"t\":400(\\.0)?,\"p\":null,\"rho\":10592(\\.0)?,")
