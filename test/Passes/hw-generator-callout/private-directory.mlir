// The generator's output file lies in a directory of its own that the pass
// creates below the temporary directory and that only its owner may enter,
// so that nobody else can replace the file (by a link to another file, say)
// between its creation, the generator's writing and the pass's reading. The
// generator here reports where its standard output goes.
// RUN: rm -rf %t.tmp && mkdir %t.tmp && chmod 1777 %t.tmp
// RUN: env TMPDIR=%t.tmp svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%S/Inputs/private.sh})' | FileCheck %s
// RUN: %python %S/Inputs/tempfiles.py %t.tmp | FileCheck %s --check-prefix=TMP

// CHECK: hw.module.extern @First() attributes {filenames = "700 below-tmpdir"}
// CHECK: hw.module.extern @Second() attributes {filenames = "700 below-tmpdir"}

// Both output files share the run's directory.
// TMP:      generatorCalloutTemp-/ 700
// TMP-NEXT:   generatorCalloutTemp- 600 b'700 below-tmpdir\n'
// TMP-NEXT:   generatorCalloutTemp- 600 b'700 below-tmpdir\n'
// TMP-NOT:  {{.}}

hw.generator.schema @Schema, "gen", []
hw.module.generated @First, @Schema()
hw.module.generated @Second, @Schema()
