// Module names that are no simple Verilog identifiers: the dump file name is
// written as a Verilog string holding the name (quotes, backslashes and
// unprintable bytes escaped, and a brace that would open a "{{" placeholder
// written as \173), and $dumpvars refers to the module through the symbol
// list, so that the emitter prints the name it gives the module. The result
// verifies and reads back. A simple identifier stays as it is.
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false})' -verify-each --verify-roundtrip | FileCheck %s -DL='{{' -DR='}}'
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=false})' | svt-opt --verify-roundtrip > /dev/null

//       CHECK: hw.module @"[[L]]0[[R]]"()
//  CHECK-NEXT:   sv.verbatim "initial begin\0A  $dumpfile (\22./\\173{0}}.vcd\22);\0A  $dumpvars (0, [[L]]0[[R]]);\0A  #1;\0Aend\0A" {symbols = [@"[[L]]0[[R]]"]}
hw.module @"{{0}}"() {}

// CHECK-LABEL: hw.module @"q\22x"()
//  CHECK-NEXT:   sv.verbatim "initial begin\0A  $dumpfile (\22./q\\\22x.vcd\22);\0A  $dumpvars (0, [[L]]0[[R]]);\0A  #1;\0Aend\0A" {symbols = [@"q\22x"]}
hw.module @"q\"x"() {}

// CHECK-LABEL: hw.module @"a b\\c"()
//  CHECK-NEXT:   sv.verbatim "initial begin\0A  $dumpfile (\22./a b\\\\c.vcd\22);\0A  $dumpvars (0, [[L]]0[[R]]);\0A  #1;\0Aend\0A" {symbols = [@"a b\\c"]}
hw.module @"a b\\c"() {}

// CHECK-LABEL: hw.module @"nl\0Abreak"()
//  CHECK-NEXT:   sv.verbatim "initial begin\0A  $dumpfile (\22./nl\\012break.vcd\22);\0A  $dumpvars (0, [[L]]0[[R]]);\0A  #1;\0Aend\0A" {symbols = [@"nl\0Abreak"]}
hw.module @"nl\0Abreak"() {}

// A single brace opens no placeholder and stays.
//       CHECK: hw.module @"{x}[[L]]y"()
//  CHECK-NEXT:   sv.verbatim "initial begin\0A  $dumpfile (\22./{x}\\173{y.vcd\22);\0A  $dumpvars (0, [[L]]0[[R]]);\0A  #1;\0Aend\0A" {symbols = [@"{x}[[L]]y"]}
hw.module @"{x}{{y"() {}

// CHECK-LABEL: hw.module @Plain_1$()
//  CHECK-NEXT:   sv.verbatim "initial begin\0A  $dumpfile (\22./Plain_1$.vcd\22);\0A  $dumpvars (0, Plain_1$);\0A  #1;\0Aend\0A"{{$}}
hw.module @Plain_1$() {}
