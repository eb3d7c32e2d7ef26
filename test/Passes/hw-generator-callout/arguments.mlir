// The command line a generator receives: its own path, the argument pieces
// (empty ones included), the module's Verilog name and the schema's required
// attributes with their values. Each run selects one schema.
// RUN: rm -rf %t.tmp && mkdir %t.tmp
// RUN: rm -f %t.none && env ARGV_OUT=%t.none TMPDIR=%t.tmp svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=none_gen generator-executable=%S/Inputs/argv.sh})' -o /dev/null
// RUN: FileCheck %s -DPROG=%S/Inputs/argv.sh --check-prefix=NONE --input-file=%t.none
// RUN: rm -f %t.fifo && env ARGV_OUT=%t.fifo TMPDIR=%t.tmp svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=fifo_gen generator-executable=%S/Inputs/argv.sh generator-executable-arguments=-a;-b})' | FileCheck %s --check-prefix=IR
// RUN: FileCheck %s -DPROG=%S/Inputs/argv.sh --check-prefix=FIFO --input-file=%t.fifo
// RUN: rm -f %t.ints && env ARGV_OUT=%t.ints TMPDIR=%t.tmp svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=int_gen generator-executable=%S/Inputs/argv.sh generator-executable-arguments=a;;b;})' -o /dev/null
// RUN: FileCheck %s -DPROG=%S/Inputs/argv.sh --check-prefix=INTS --input-file=%t.ints

hw.generator.schema @None, "none_gen", []
hw.generator.schema @Fifo, "fifo_gen", ["WIDTH", "KIND"]
hw.generator.schema @IntSchema, "int_gen", ["NEG4", "TRUE", "FALSE", "NEG8", "SNEG8", "NEG64", "WIDE", "IDX"]

// An empty argument option still gives one empty argument.
// NONE:      begin
// NONE-NEXT: '[[PROG]]'
// NONE-NEXT: ''
// NONE-NEXT: '--moduleName'
// NONE-NEXT: 'plain'
// NONE-NEXT: end
// NONE-NOT:  begin
hw.module.generated @Plain, @None(in a : i1) attributes {verilogName = "plain"}

// The Verilog name, not the symbol, names the module; required attributes
// follow in the schema's order, not the attribute dictionary's.
// FIFO:      begin
// FIFO-NEXT: '[[PROG]]'
// FIFO-NEXT: '-a'
// FIFO-NEXT: '-b'
// FIFO-NEXT: '--moduleName'
// FIFO-NEXT: 'my_fifo'
// FIFO-NEXT: '--WIDTH'
// FIFO-NEXT: '8'
// FIFO-NEXT: '--KIND'
// FIFO-NEXT: 'fifo'
// FIFO-NEXT: end
// FIFO-NOT:  begin
hw.module.generated @MyFifo, @Fifo(in clk : i1, out q : i8)
    attributes {KIND = "fifo", WIDTH = 8 : i32, verilogName = "my_fifo"}

// Integers are passed as the unsigned value of their low 64 bits.
// INTS:      begin
// INTS-NEXT: '[[PROG]]'
// INTS-NEXT: 'a'
// INTS-NEXT: ''
// INTS-NEXT: 'b'
// INTS-NEXT: ''
// INTS-NEXT: '--moduleName'
// INTS-NEXT: 'ints'
// INTS-NEXT: '--NEG4'
// INTS-NEXT: '15'
// INTS-NEXT: '--TRUE'
// INTS-NEXT: '1'
// INTS-NEXT: '--FALSE'
// INTS-NEXT: '0'
// INTS-NEXT: '--NEG8'
// INTS-NEXT: '255'
// INTS-NEXT: '--SNEG8'
// INTS-NEXT: '255'
// INTS-NEXT: '--NEG64'
// INTS-NEXT: '18446744073709551615'
// INTS-NEXT: '--WIDE'
// INTS-NEXT: '5'
// INTS-NEXT: '--IDX'
// INTS-NEXT: '7'
// INTS-NEXT: end
// INTS-NOT:  begin
hw.module.generated @Ints, @IntSchema() attributes {
    NEG4 = -1 : i4, TRUE = true, FALSE = false, NEG8 = -1 : i8,
    SNEG8 = -1 : si8, NEG64 = -1 : i64,
    WIDE = 18446744073709551621 : i128, IDX = 7 : index,
    verilogName = "ints"}

// Only the fifo run replaces its module.
// IR:      hw.generator.schema @None
// IR:      hw.module.generated @Plain, @None
// IR-NEXT: hw.module.extern @my_fifo(in clk : i1, out q : i8) attributes {filenames = "my_fifo.sv"}
// IR-NEXT: hw.module.generated @Ints, @IntSchema
