// Option printing of a default pass, and the rejection of a bad enum value.
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable)' --dump-pass-pipeline -o /dev/null 2> %t.dump; FileCheck %s --check-prefix=DUMP --input-file=%t.dump
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=Ifdef})' 2>&1 | FileCheck %s --check-prefix=BAD

// DUMP: sv-mask-non-synthesizable{macro=SYNTHESIS mode=ifdef}
// BAD: Cannot find option named 'Ifdef'!

module {}
