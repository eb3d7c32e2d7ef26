// A bare name that is not on the search path, and the empty default name, are
// reported once per design and leave it as it is; the design is printed and
// the driver exits with status 1.
// RUN: env PATH=/nonexistent not svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=nope.sh})' 2>&1 | FileCheck %s --check-prefix=BARE
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout)' 2>&1 | FileCheck %s --check-prefix=EMPTY

// BARE:     error: cannot find executable 'nope.sh' in path ''
// BARE-NOT: error
// BARE:     hw.module.generated @Gen, @Schema(in a : i1)
// BARE-NOT: error

// EMPTY:     error: cannot find executable '' in path ''
// EMPTY-NOT: error
// EMPTY:     hw.module.generated @Gen, @Schema(in a : i1)
// EMPTY-NOT: error

hw.generator.schema @Schema, "gen", []
hw.module.generated @Gen, @Schema(in a : i1)
