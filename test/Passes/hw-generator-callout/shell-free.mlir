// The generator is started without a shell: a path with a space in a
// directory name, and arguments and a module name full of shell
// metacharacters, reach the program unchanged and run nothing.
// RUN: rm -rf %t.dir %t.pwned && mkdir -p "%t.dir/with space/tmp"
// RUN: cp %S/Inputs/argv.sh "%t.dir/with space/gen.sh"
// RUN: env ARGV_OUT=%t.dir/argv TMPDIR="%t.dir/with space/tmp" svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable="%t.dir/with space/gen.sh" generator-executable-arguments={$(touch %t.pwned);`touch %t.pwned`;| touch %t.pwned;&;*;a  b;"q";> %t.pwned;\;$HOME;#c}})' | FileCheck %s
// RUN: FileCheck %s -DPROG="%t.dir/with space/gen.sh" -DPWNED=%t.pwned --check-prefix=ARGV --input-file=%t.dir/argv
// RUN: not ls %t.pwned

// ARGV:      begin
// ARGV-NEXT: '[[PROG]]'
// ARGV-NEXT: '$(touch [[PWNED]])'
// ARGV-NEXT: '`touch [[PWNED]]`'
// ARGV-NEXT: '| touch [[PWNED]]'
// ARGV-NEXT: '&'
// ARGV-NEXT: '*'
// ARGV-NEXT: 'a  b'
// ARGV-NEXT: '"q"'
// ARGV-NEXT: '> [[PWNED]]'
// ARGV-NEXT: '\'
// ARGV-NEXT: '$HOME'
// ARGV-NEXT: '#c'
// ARGV-NEXT: '--moduleName'
// ARGV-NEXT: 'x;$(y) &z'
// ARGV-NEXT: '--KIND'
// ARGV-NEXT: 'a|b > c'
// ARGV-NEXT: end
// ARGV-NOT:  begin

// CHECK: hw.module.extern @"x;$(y) &z"(in a : i1) attributes {filenames = "x;$(y) &z.sv"}
hw.generator.schema @Schema, "gen", ["KIND"]
hw.module.generated @Gen, @Schema(in a : i1) attributes {KIND = "a|b > c", verilogName = "x;$(y) &z"}
