// The generator is looked up in the directory of the given path first and on
// the executable search path after that; the path it was found under is its
// first argument.
// RUN: rm -rf %t.tmp && mkdir %t.tmp
// RUN: rm -f %t.dir && env ARGV_OUT=%t.dir TMPDIR=%t.tmp svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%S/Inputs/argv.sh})' | FileCheck %s
// RUN: FileCheck %s -DPROG=%S/Inputs/argv.sh --check-prefix=ARGV --input-file=%t.dir

// A bare name is found on the search path.
// RUN: rm -f %t.bare && env ARGV_OUT=%t.bare TMPDIR=%t.tmp PATH=/nonexistent:%S/Inputs svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=argv.sh})' | FileCheck %s
// RUN: FileCheck %s -DPROG=%S/Inputs/argv.sh --check-prefix=ARGV --input-file=%t.bare

// A directory that lacks the program falls back to the search path.
// RUN: rm -f %t.fallback && env ARGV_OUT=%t.fallback TMPDIR=%t.tmp PATH=%S/Inputs svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=/nonexistent/argv.sh})' | FileCheck %s
// RUN: FileCheck %s -DPROG=%S/Inputs/argv.sh --check-prefix=ARGV --input-file=%t.fallback

// ARGV:      begin
// ARGV-NEXT: '[[PROG]]'
// ARGV-NEXT: ''
// ARGV-NEXT: '--moduleName'
// ARGV-NEXT: 'Gen'
// ARGV-NEXT: end
// ARGV-NOT:  begin

// CHECK-LABEL: hw.generator.schema @Schema
// CHECK-NEXT:  hw.module.extern @Gen(in a : i1) attributes {filenames = "Gen.sv"}
// CHECK-NOT:   hw.module.generated
hw.generator.schema @Schema, "gen", []
hw.module.generated @Gen, @Schema(in a : i1)
