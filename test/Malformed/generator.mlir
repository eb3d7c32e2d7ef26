// Generator programs that misbehave: one killed by a signal, one failing,
// one that is not executable, a directory, a missing one, and one printing
// bytes that are no text. Each problem is reported (on the generated module,
// or on the design when the program cannot be found), the generated module
// stays as it was, and the rest of the design is untouched. As documented,
// these reports do not fail the pass: the design is printed, and the driver
// exits with status 1 because of the reported errors. The input file
// is not changed.
// RUN: rm -rf %t && mkdir -p %t/tmp %t/gen.d && cksum < %s > %t/sum
// RUN: cp %S/Inputs/fails.sh %t/noexec.sh && chmod a-x %t/noexec.sh
// RUN: env TMPDIR=%t/tmp not svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%S/Inputs/segv.sh})' 2>&1 | FileCheck %s --check-prefixes=SEGV,KEPT
// RUN: env TMPDIR=%t/tmp not svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%S/Inputs/fails.sh})' 2>&1 | FileCheck %s --check-prefixes=FAILS,KEPT
// RUN: env TMPDIR=%t/tmp not svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%t/noexec.sh})' 2>&1 | FileCheck %s --check-prefixes=NOEXEC,KEPT
// RUN: env TMPDIR=%t/tmp not svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%t/gen.d})' 2>&1 | FileCheck %s --check-prefixes=DIR,KEPT
// RUN: env TMPDIR=%t/tmp not svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%t/missing/gen.sh})' 2>&1 | FileCheck %s --check-prefixes=MISSING,KEPT
// RUN: env TMPDIR=%t/tmp svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%S/Inputs/junk.sh})' -o %t/junk.mlir
// RUN: FileCheck %s --check-prefix=JUNK < %t/junk.mlir
// RUN: svt-opt %t/junk.mlir --verify-roundtrip | FileCheck %s --check-prefix=JUNK
// RUN: cksum < %s | diff - %t/sum

// SEGV:    generator.mlir:[[# @LINE + 18]]:1: error: execution of '{{.*}}segv.sh' failed
// FAILS:   generator.mlir:[[# @LINE + 17]]:1: error: execution of '{{.*}}fails.sh' failed
// NOEXEC:  error: cannot find executable 'noexec.sh' in path '{{.*}}'
// DIR:     error: cannot find executable 'gen.d' in path '{{.*}}'
// MISSING: error: cannot find executable 'gen.sh' in path '{{.*}}missing'

// KEPT:      hw.generator.schema @Schema, "gen", ["WIDTH"]
// KEPT-NEXT: hw.module.generated @Gen, @Schema(in a : i1, out y : i8) attributes {WIDTH = 8 : i32}
// KEPT-NEXT: hw.module @Top(in %a : i1, out y : i8) {
// KEPT-NEXT:   %y = hw.instance "g" @Gen(a: %a : i1) -> (y: i8)
// KEPT-NEXT:   hw.output %y : i8
// KEPT-NEXT: }

// The first line is kept byte for byte and prints back as escapes.
// JUNK: hw.module.extern @Gen(in a : i1, out y : i8) attributes {filenames = "a\00b\FF\FEc\01"}
// JUNK: hw.instance "g" @Gen

hw.generator.schema @Schema, "gen", ["WIDTH"]
hw.module.generated @Gen, @Schema(in a : i1, out y : i8) attributes {WIDTH = 8 : i32}
hw.module @Top(in %a : i1, out y : i8) {
  %y = hw.instance "g" @Gen(a: %a : i1) -> (y: i8)
  hw.output %y : i8
}
