// What the generator prints, and how it ends, decides the outcome for each
// module: the first output line becomes "filenames" of an external module put
// in the generated module's place; a failing generator leaves its module and
// the run goes on. The output files stay in one directory that the pass
// creates in the temporary directory, which only its owner may enter, one
// file per run of the generator, readable and writable only by their owner.
// RUN: rm -rf %t.tmp && mkdir %t.tmp
// RUN: rm -f %t.ran && env MARKER=%t.ran TMPDIR=%t.tmp svt-opt %s -verify-diagnostics --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%S/Inputs/behave.sh})' | FileCheck %s
// RUN: FileCheck %s --check-prefix=RAN --input-file=%t.ran
// RUN: %python %S/Inputs/tempfiles.py %t.tmp | FileCheck %s --check-prefix=TMP

// RAN:      {{^}}removes_output{{$}}
// RAN-NEXT: {{^}}two_lines{{$}}
// RAN-NEXT: {{^}}silent{{$}}
// RAN-NEXT: {{^}}no_newline{{$}}
// RAN-NEXT: {{^}}fails{{$}}
// RAN-NEXT: {{^}}after_failure{{$}}
// RAN-NOT:  {{.}}

// The file of removes_output is gone; fails printed nothing.
// TMP:      generatorCalloutTemp-/ 700
// TMP-NEXT:   generatorCalloutTemp- 600 b''
// TMP-NEXT:   generatorCalloutTemp- 600 b''
// TMP-NEXT:   generatorCalloutTemp- 600 b'a.sv\nb.sv\n'
// TMP-NEXT:   generatorCalloutTemp- 600 b'after_failure.sv\n'
// TMP-NEXT:   generatorCalloutTemp- 600 b'c.sv'
// TMP-NOT:  {{.}}

// CHECK-LABEL: hw.generator.schema @Schema
// CHECK-NEXT:  hw.module @Before
// CHECK-NEXT:    hw.output
// CHECK-NEXT:  }
hw.generator.schema @Schema, "gen", []
hw.module @Before() {
  hw.output
}

// CHECK-NEXT:  hw.module.generated @RemovesOutput, @Schema
// expected-error-re @+1 {{execution of '{{.*}}/Inputs/behave.sh' did not produce any output file named '{{.*}}/generatorCalloutTemp-{{[^/]*}}'}}
hw.module.generated @RemovesOutput, @Schema() attributes {verilogName = "removes_output"}

// CHECK-NEXT:  hw.module.extern @two_lines(in a : i1, out b : i2) attributes {filenames = "a.sv"}
hw.module.generated @TwoLines, @Schema(in a : i1, out b : i2) attributes {verilogName = "two_lines"}

// CHECK-NEXT:  hw.module @Between
// CHECK-NEXT:    hw.output
// CHECK-NEXT:  }
hw.module @Between() {
  hw.output
}

// CHECK-NEXT:  hw.module.extern @silent() attributes {filenames = ""}
hw.module.generated @Silent, @Schema() attributes {verilogName = "silent"}

// CHECK-NEXT:  hw.module.extern @no_newline(inout c : i4) attributes {filenames = "c.sv"}
hw.module.generated @NoNewline, @Schema(inout c : i4) attributes {verilogName = "no_newline"}

// CHECK-NEXT:  hw.module.generated @Fails, @Schema(in a : i1) attributes {verilogName = "fails"}
// expected-error-re @+1 {{execution of '{{.*}}/Inputs/behave.sh' failed}}
hw.module.generated @Fails, @Schema(in a : i1) attributes {verilogName = "fails"}

// CHECK-NEXT:  hw.module.extern @after_failure(in a : i1) attributes {filenames = "after_failure.sv"}
// CHECK-NEXT:  hw.module @After
hw.module.generated @AfterFailure, @Schema(in a : i1) attributes {verilogName = "after_failure"}
hw.module @After() {
  hw.output
}
