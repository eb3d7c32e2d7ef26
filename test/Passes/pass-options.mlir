// Option printing of a default pass and of set options, the rejection of bad
// enum values (a case difference, the empty text), and the descriptions of
// every pass, option and enum value (MLIR's core passes are listed among ours).
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable)' --dump-pass-pipeline -o /dev/null 2> %t.dump; FileCheck %s --check-prefix=DUMP --input-file=%t.dump
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=delete macro=FOO})' --dump-pass-pipeline -o /dev/null 2> %t.set; FileCheck %s --check-prefix=SET --input-file=%t.set
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=Ifdef})' 2>&1 | FileCheck %s --check-prefix=BAD
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=Delete})' 2>&1 | FileCheck %s --check-prefix=UPPER
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=})' 2>&1 | FileCheck %s --check-prefix=NOVALUE
// RUN: svt-opt --help | FileCheck %s --check-prefix=HELP

// DUMP: sv-mask-non-synthesizable{macro=SYNTHESIS mode=ifdef}
// SET: sv-mask-non-synthesizable{macro=FOO mode=delete}
// BAD: svt-opt: error: 'Ifdef' is no value of option 'mode' of pass 'sv-mask-non-synthesizable'; did you mean ifdef?
// BAD-NEXT: its values: delete, ifdef
// UPPER: svt-opt: error: 'Delete' is no value of option 'mode' of pass 'sv-mask-non-synthesizable'; did you mean delete?
// NOVALUE: svt-opt: error: '' is no value of option 'mode' of pass 'sv-mask-non-synthesizable'
// NOVALUE-NEXT: its values: delete, ifdef

// HELP:      {{^ *}}--hw-cleanup{{ +}}-{{ +}}Cleanup transformations for operations in hw.module bodies{{$}}
// HELP-NEXT: {{^ *}}--merge-always-blocks{{ +}}- Allow always and always_ff blocks to be merged{{$}}
// HELP-NEXT: {{^ *}}--hw-eliminate-inout-ports{{ +}}-{{ +}}Raises usages of inout ports into explicit input and output ports{{$}}
// HELP-NEXT: {{^ *}}--read-suffix=<string>{{ +}}- Suffix to be used for the port when the inout port has readers{{$}}
// HELP-NEXT: {{^ *}}--write-suffix=<string>{{ +}}- Suffix to be used for the port when the inout port has writers{{$}}
// HELP-NEXT: {{^ *}}--hw-export-module-hierarchy{{ +}}-{{ +}}Export module and instance hierarchy information{{$}}
// HELP-NEXT: {{^ *}}--hw-generator-callout{{ +}}-{{ +}}Lower Generator Schema to external module{{$}}
// HELP-NEXT: {{^ *}}--generator-executable=<string>{{ +}}- Generator program executable with optional full path{{$}}
// HELP-NEXT: {{^ *}}--generator-executable-arguments=<string>{{ +}}- Generator program arguments separated by ;{{$}}
// HELP-NEXT: {{^ *}}--schema-name=<string>{{ +}}- Name of the schema to process{{$}}
// HELP-NEXT: {{^ *}}--hw-legalize-modules{{ +}}-{{ +}}Eliminate features marked unsupported in LoweringOptions{{$}}
// HELP-NEXT: {{^ *}}--hw-stub-external-modules{{ +}}-{{ +}}transform external hw modules to empty hw modules{{$}}
// HELP:      {{^ *}}--prettify-verilog{{ +}}-{{ +}}Transformations to improve quality of ExportVerilog output{{$}}
// HELP:      {{^ *}}--sv-mask-non-synthesizable{{ +}}-{{ +}}Hide non-synthesizable SV ops from synthesis tools{{$}}
// HELP-NEXT: {{^ *}}--macro=<string>{{ +}}- Macro name used by `ifdef` mode{{$}}
// HELP-NEXT: {{^ *}}--mode=<value>{{ +}}- How to mask the matched ops{{$}}
// HELP-NEXT: {{^ *}}=delete{{ +}}-{{ +}}Erase the matched ops{{$}}
// HELP-NEXT: {{^ *}}=ifdef{{ +}}-{{ +}}Wrap matched ops in `ifndef SYNTHESIS{{$}}
// HELP-NEXT: {{^ *}}--sv-trace-iverilog{{ +}}-{{ +}}Add tracing to an iverilog simulated module{{$}}
// HELP-NEXT: {{^ *}}--dir-name=<string>{{ +}}- Directory to emit into{{$}}
// HELP-NEXT: {{^ *}}--module=<string>{{ +}}- Module to trace. If not provided, will trace all modules{{$}}
// HELP-NEXT: {{^ *}}--top-only{{ +}}- If true, will only add tracing to the top-level module.{{$}}

module {}
