// The comb folders compute constants of constant operands and drop operands
// that change nothing; a division or remainder by zero stays as it is.
// RUN: svt-opt %s -canonicalize | FileCheck %s

// CHECK-LABEL: hw.module @Constants
// CHECK-DAG: %[[C5:.+]] = hw.constant 5 : i8
// CHECK-DAG: %[[CM3:.+]] = hw.constant -3 : i8
// CHECK-DAG: %[[C120:.+]] = hw.constant 120 : i8
// CHECK-DAG: %[[CM128:.+]] = hw.constant -128 : i8
// CHECK-DAG: %[[C3:.+]] = hw.constant 3 : i8
// CHECK-DAG: %[[CM2:.+]] = hw.constant -2 : i8
// CHECK-DAG: %[[C0:.+]] = hw.constant 0 : i8
// CHECK-DAG: %[[C1:.+]] = hw.constant 1 : i8
// CHECK-DAG: %[[CM1:.+]] = hw.constant -1 : i8
// CHECK-DAG: %[[C64:.+]] = hw.constant 64 : i8
// CHECK-DAG: %[[C127:.+]] = hw.constant 127 : i8
// CHECK-DAG: %[[R:.+]] = hw.constant -1229782938247303442 : i64
// CHECK-DAG: %[[T:.+]] = hw.constant true
// CHECK-DAG: %[[F:.+]] = hw.constant false
// CHECK: hw.output %[[C5]], %[[CM3]], %[[C120]], %[[CM128]], %[[C3]], %[[CM2]], %[[C0]], %[[C1]], %[[CM1]], %[[C0]], %[[C64]], %[[C127]], %[[CM1]], %[[C0]], %[[R]], %[[T]], %[[F]]
hw.module @Constants(out o0 : i8, out o1 : i8, out o2 : i8, out o3 : i8,
                     out o4 : i8, out o5 : i8, out o6 : i8, out o7 : i8,
                     out o8 : i8, out o9 : i8, out o10 : i8, out o11 : i8,
                     out o12 : i8, out o13 : i8, out o14 : i64, out o15 : i1,
                     out o16 : i1) {
  %c7 = hw.constant 7 : i8
  %c2 = hw.constant 2 : i8
  %cm7 = hw.constant -7 : i8
  %cm128 = hw.constant -128 : i8
  %cm1 = hw.constant -1 : i8
  %c4 = hw.constant 4 : i8
  %c5 = hw.constant 5 : i8
  %c6 = hw.constant 6 : i8
  %c8 = hw.constant 8 : i8
  %c200 = hw.constant 200 : i8
  %c1 = hw.constant 1 : i8
  %nib = hw.constant 14 : i4
  %0 = comb.sub %c7, %c2 : i8
  %1 = comb.divs %cm7, %c2 : i8
  %2 = comb.mul %c4, %c5, %c6 : i8
  // The most negative value divided by -1 wraps to itself.
  %3 = comb.divs %cm128, %cm1 : i8
  %4 = comb.divu %c7, %c2 : i8
  // The remainder takes the dividend's sign.
  %5 = comb.mods %cm7, %c5 : i8
  %6 = comb.mods %cm128, %cm1 : i8
  %7 = comb.modu %c7, %c2 : i8
  // -128 >>> 8: shifts of the width or more fill with the sign bit...
  %8 = comb.shrs %cm128, %c8 : i8
  // ...or with zeros.
  %9 = comb.shl %c7, %c200 : i8
  %10 = comb.shru %cm128, %c1 : i8
  %11 = comb.shru %cm1, %c1 : i8
  %12 = comb.shrs %cm128, %c7 : i8
  %13 = comb.shru %cm1, %c8 : i8
  %14 = comb.replicate %nib : (i4) -> i64
  %15 = comb.parity %c7 : i8
  %16 = comb.parity %c6 : i8
  hw.output %0, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14,
            %15, %16 : i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8, i8,
                       i64, i1, i1
}

// CHECK-LABEL: hw.module @Identities
// CHECK-DAG: %[[MUL:.+]] = comb.mul %a, %b : i8
// CHECK-DAG: %[[LOW:.+]] = comb.extract %a from 0 : (i8) -> i4
// CHECK-DAG: %[[DIVS1:.+]] = comb.divs %c, %{{.+}} : i1
// CHECK: hw.output %a, %a, %a, %a, %a, %a, %a, %a, %[[MUL]], %[[LOW]], %[[DIVS1]]
hw.module @Identities(in %a : i8, in %b : i8, in %c : i1,
                      out o0 : i8, out o1 : i8, out o2 : i8, out o3 : i8,
                      out o4 : i8, out o5 : i8, out o6 : i8, out o7 : i8,
                      out o8 : i8, out o9 : i4, out o10 : i1) {
  %c0 = hw.constant 0 : i8
  %c1 = hw.constant 1 : i8
  %0 = comb.sub %a, %c0 : i8
  %1 = comb.mul %a, %c1 : i8
  %2 = comb.divu %a, %c1 : i8
  %3 = comb.divs %a, %c1 : i8
  %4 = comb.shl %a, %c0 : i8
  %5 = comb.shru %a, %c0 : i8
  %6 = comb.shrs %a, %c0 : i8
  %7 = comb.mul %a : i8
  %8 = comb.mul %c1, %a, %c1, %b : i8
  %n = comb.extract %a from 0 : (i8) -> i4
  %9 = comb.replicate %n : (i4) -> i4
  // In one bit the constant 1 is -1: dividing by one is folded only in
  // wider types.
  %true = hw.constant true
  %10 = comb.divs %c, %true : i1
  hw.output %0, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10
      : i8, i8, i8, i8, i8, i8, i8, i8, i8, i4, i1
}

// A division or remainder by zero is unknown: no constant stands for it.
// CHECK-LABEL: hw.module @ByZero
// CHECK-DAG: comb.divu %[[A:.+]], %[[Z:.+]] : i8
// CHECK-DAG: comb.divs %[[A]], %[[Z]] : i8
// CHECK-DAG: comb.modu %[[A]], %[[Z]] : i8
// CHECK-DAG: comb.mods %[[A]], %[[Z]] : i8
// CHECK-DAG: comb.modu bin %x, %[[Z]] : i8
hw.module @ByZero(in %x : i8, out o0 : i8, out o1 : i8, out o2 : i8, out o3 : i8,
                  out o4 : i8) {
  %a = hw.constant 9 : i8
  %z = hw.constant 0 : i8
  %0 = comb.divu %a, %z : i8
  %1 = comb.divs %a, %z : i8
  %2 = comb.modu %a, %z : i8
  %3 = comb.mods %a, %z : i8
  %4 = comb.modu bin %x, %z : i8
  hw.output %0, %1, %2, %3, %4 : i8, i8, i8, i8, i8
}
