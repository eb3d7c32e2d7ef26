// Option printing of a default pass and of set options, and the rejection of
// bad enum values (a case difference, the empty text).
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable)' --dump-pass-pipeline -o /dev/null 2> %t.dump; FileCheck %s --check-prefix=DUMP --input-file=%t.dump
// RUN: svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=delete macro=FOO})' --dump-pass-pipeline -o /dev/null 2> %t.set; FileCheck %s --check-prefix=SET --input-file=%t.set
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=Ifdef})' 2>&1 | FileCheck %s --check-prefix=BAD
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=Delete})' 2>&1 | FileCheck %s --check-prefix=UPPER
// RUN: not svt-opt %s --pass-pipeline='builtin.module(sv-mask-non-synthesizable{mode=})' 2>&1 | FileCheck %s --check-prefix=NOVALUE

// DUMP: sv-mask-non-synthesizable{macro=SYNTHESIS mode=ifdef}
// SET: sv-mask-non-synthesizable{macro=FOO mode=delete}
// BAD: Cannot find option named 'Ifdef'!
// UPPER: Cannot find option named 'Delete'!
// NOVALUE: Cannot find option named ''!

module {}
