// Bad pass pipelines and pass options are refused before the design is
// touched: each gets a diagnostic naming the problem and a failing exit, and
// none crashes (`not` fails on a crash, so `not --crash` cannot match).
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-cleanup{merge-always-blocks=maybe}))' 2>&1 | FileCheck %s --check-prefix=BOOL
// BOOL: for the --merge-always-blocks option: 'maybe' is invalid value for boolean argument! Try 0 or 1
// BOOL: failed to add `hw-cleanup` with options `merge-always-blocks=maybe`
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{top-only=2})' 2>&1 | FileCheck %s --check-prefix=BOOL2
// BOOL2: for the --top-only option: '2' is invalid value for boolean argument! Try 0 or 1
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=hide})' 2>&1 | FileCheck %s --check-prefix=ENUM
// ENUM: svt-opt: error: 'hide' is no value of option 'mode' of pass 'sv-mask-non-synthesizable'
// ENUM-NEXT: its values: delete, ifdef
// ENUM-NEXT: builtin.module(sv-mask-non-synthesizable{mode=hide})
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-trace-iverilog{modul=Top})' 2>&1 | FileCheck %s --check-prefix=UNKNOWN
// UNKNOWN: svt-opt: error: pass 'sv-trace-iverilog' has no option 'modul'; did you mean module?
// UNKNOWN-NEXT: its options: dir-name (default: ./), module (default: none), top-only (default: true)
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw-stub-external-modules{verbose=true})' 2>&1 | FileCheck %s --check-prefix=NOOPTIONS
// NOOPTIONS: svt-opt: error: pass 'hw-stub-external-modules' takes no options, but was given 'verbose'
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{macro})' 2>&1 | FileCheck %s --check-prefix=NOVALUE
// NOVALUE: for the --macro option: requires a value!
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw-cleanups)' 2>&1 | FileCheck %s --check-prefix=NOPASS
// NOPASS: svt-opt: error: unknown pass 'hw-cleanups' in the pipeline; did you mean hw-cleanup?
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=delete)' 2>&1 | FileCheck %s --check-prefix=BRACE
// BRACE: error: {{.*}}missing closing '}' while processing pass options
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw-stub-external-modules' 2>&1 | FileCheck %s --check-prefix=PAREN
// PAREN: error: expected pass pipeline to be wrapped with the anchor operation type
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw-cleanup)' 2>&1 | FileCheck %s --check-prefix=NEST
// NEST: error: Can't add pass 'HWCleanup' restricted to 'hw.module' on a PassManager intended to run on 'builtin.module', did you intend to nest?
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw.module(sv-trace-iverilog))' 2>&1 | FileCheck %s --check-prefix=NEST2
// NEST2: error: Can't add pass 'SVTraceIVerilog' restricted to 'builtin.module' on a PassManager intended to run on 'hw.module', did you intend to nest?

// Option values that parse but cannot work are reported by the pass.
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{macro=""})' 2>&1 | FileCheck %s --check-prefix=EMPTYMACRO
// EMPTYMACRO: error: pass 'sv-mask-non-synthesizable' needs a non-empty 'macro' in 'ifdef' mode
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{macro="A B"})' 2>&1 | FileCheck %s --check-prefix=SPACEMACRO
// SPACEMACRO: error: pass 'sv-mask-non-synthesizable' has the macro 'A B', which cannot be written as a Verilog identifier
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw-eliminate-inout-ports{read-suffix="" write-suffix=""})' 2>&1 | FileCheck %s --check-prefix=SUFFIX
// SUFFIX: error: 'hw.module' op cannot replace inout port io: its new input and output would both be named io

hw.module @Top(inout %io : i1) {
  %r = sv.read_inout %io : !hw.inout<i1>
  sv.assign %io, %r : i1
  sv.assert_property %r : i1
}
