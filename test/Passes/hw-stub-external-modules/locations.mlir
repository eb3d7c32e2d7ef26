// RUN: svt-opt %s --pass-pipeline='builtin.module(hw-stub-external-modules)' --mlir-print-debuginfo | FileCheck %s

// The definition takes the declaration's location and its ports' locations;
// the unknown values sit at the terminator's location, the module's.
// CHECK-DAG:   #[[A:loc[0-9]*]] = loc("ext.v":2:3)
// CHECK-DAG:   #[[Y:loc[0-9]*]] = loc("ext.v":3:3)
// CHECK:       hw.module @Ext(in %a : i8 loc(#[[A]]), out y : i8 loc(#[[Y]])) {
// CHECK-NEXT:    sv.constantX : i8 loc(#[[EXT:loc[0-9]*]])
// CHECK-NEXT:    hw.output %{{.+}} : i8 loc(#[[EXT]])
// CHECK-NEXT:  } loc(#[[EXT]])
// CHECK:       #[[EXT]] = loc("ext.v":1:1)
hw.module.extern @Ext(in a : i8 loc("ext.v":2:3), out y : i8 loc("ext.v":3:3)) loc("ext.v":1:1)
