// The comb operations print and parse back unchanged.
// RUN: svt-opt %s --verify-roundtrip | FileCheck %s
// RUN: svt-opt %s | svt-opt | FileCheck %s

// CHECK-LABEL: hw.module @Mux
hw.module @Mux(in %c : i1, in %a : i8, in %b : i8,
               in %x : !hw.array<2xi8>, in %y : !hw.array<2xi8>,
               in %s : !hw.struct<f: i4, g: i1>,
               in %t : !hw.typealias<@ns::@byte, i8>,
               out o0 : i8, out o1 : i8, out o2 : !hw.array<2xi8>,
               out o3 : !hw.struct<f: i4, g: i1>,
               out o4 : !hw.typealias<@ns::@byte, i8>) {
  // CHECK-NEXT: %[[M0:.+]] = comb.mux %c, %a, %b : i8
  %0 = comb.mux %c, %a, %b : i8
  // CHECK-NEXT: %[[M1:.+]] = comb.mux bin %c, %a, %b : i8
  %1 = comb.mux bin %c, %a, %b : i8
  // CHECK-NEXT: %[[M2:.+]] = comb.mux %c, %x, %y : !hw.array<2xi8>
  %2 = comb.mux %c, %x, %y : !hw.array<2xi8>
  // CHECK-NEXT: %[[M3:.+]] = comb.mux bin %c, %s, %s : !hw.struct<f: i4, g: i1>
  %3 = comb.mux bin %c, %s, %s : !hw.struct<f: i4, g: i1>
  // CHECK-NEXT: %[[M4:.+]] = comb.mux %c, %t, %t : !hw.typealias<@ns::@byte, i8>
  %4 = comb.mux %c, %t, %t : !hw.typealias<@ns::@byte, i8>
  // CHECK-NEXT: hw.output %[[M0]], %[[M1]], %[[M2]], %[[M3]], %[[M4]]
  hw.output %0, %1, %2, %3, %4 : i8, i8, !hw.array<2xi8>, !hw.struct<f: i4, g: i1>, !hw.typealias<@ns::@byte, i8>
}

// CHECK-LABEL: hw.module @Variadic
hw.module @Variadic(in %a : i8, in %b : i8, in %c : i8, out o : i8) {
  // CHECK-NEXT: %[[X:.+]] = comb.xor %a, %b : i8
  %0 = comb.xor %a, %b : i8
  // CHECK-NEXT: %[[XB:.+]] = comb.xor bin %a : i8
  %1 = comb.xor bin %a : i8
  // CHECK-NEXT: %[[AND:.+]] = comb.and %[[X]], %[[XB]], %c : i8
  %2 = comb.and %0, %1, %c : i8
  // CHECK-NEXT: %[[OR:.+]] = comb.or bin %[[AND]], %a : i8
  %3 = comb.or bin %2, %a : i8
  // CHECK-NEXT: %[[ADD:.+]] = comb.add %[[OR]], %b, %c, %a : i8
  %4 = comb.add %3, %b, %c, %a : i8
  // CHECK-NEXT: %[[ADDB:.+]] = comb.add bin %[[ADD]] : i8
  %5 = comb.add bin %4 : i8
  // CHECK-NEXT: hw.output %[[ADDB]] : i8
  hw.output %5 : i8
}

// Every predicate keeps its spelling.
// CHECK-LABEL: hw.module @Compare
hw.module @Compare(in %a : i4, in %b : i4) {
  // CHECK-NEXT: comb.icmp eq %a, %b : i4
  // CHECK-NEXT: comb.icmp ne %a, %b : i4
  // CHECK-NEXT: comb.icmp slt %a, %b : i4
  // CHECK-NEXT: comb.icmp sle %a, %b : i4
  // CHECK-NEXT: comb.icmp sgt %a, %b : i4
  // CHECK-NEXT: comb.icmp sge %a, %b : i4
  // CHECK-NEXT: comb.icmp ult %a, %b : i4
  // CHECK-NEXT: comb.icmp ule %a, %b : i4
  // CHECK-NEXT: comb.icmp ugt %a, %b : i4
  // CHECK-NEXT: comb.icmp uge %a, %b : i4
  // CHECK-NEXT: comb.icmp ceq %a, %b : i4
  // CHECK-NEXT: comb.icmp cne %a, %b : i4
  %0 = comb.icmp eq %a, %b : i4
  %1 = comb.icmp ne %a, %b : i4
  %2 = comb.icmp slt %a, %b : i4
  %3 = comb.icmp sle %a, %b : i4
  %4 = comb.icmp sgt %a, %b : i4
  %5 = comb.icmp sge %a, %b : i4
  %6 = comb.icmp ult %a, %b : i4
  %7 = comb.icmp ule %a, %b : i4
  %8 = comb.icmp ugt %a, %b : i4
  %9 = comb.icmp uge %a, %b : i4
  %10 = comb.icmp ceq %a, %b : i4
  %11 = comb.icmp cne %a, %b : i4
}

// CHECK-LABEL: hw.module @Bits
hw.module @Bits(in %a : i8, in %b : i4, in %c : i1,
                out o0 : i13, out o1 : i4, out o2 : i8, out o3 : i0) {
  // CHECK-NEXT: %[[CAT:.+]] = comb.concat %a, %b, %c : i8, i4, i1
  %0 = comb.concat %a, %b, %c : i8, i4, i1
  // CHECK-NEXT: %[[HI:.+]] = comb.extract %a from 4 : (i8) -> i4
  %1 = comb.extract %a from 4 : (i8) -> i4
  // CHECK-NEXT: %[[ALL:.+]] = comb.extract %a from 0 : (i8) -> i8
  %2 = comb.extract %a from 0 : (i8) -> i8
  // CHECK-NEXT: %[[NONE:.+]] = comb.extract %a from 8 : (i8) -> i0
  %3 = comb.extract %a from 8 : (i8) -> i0
  // CHECK-NEXT: hw.output %[[CAT]], %[[HI]], %[[ALL]], %[[NONE]]
  hw.output %0, %1, %2, %3 : i13, i4, i8, i0
}

// CHECK-LABEL: hw.module @Arithmetic
hw.module @Arithmetic(in %a : i8, in %b : i8) {
  // CHECK-NEXT: comb.sub %a, %b : i8
  // CHECK-NEXT: comb.sub bin %a, %b : i8
  // CHECK-NEXT: comb.mul %a, %b, %a : i8
  // CHECK-NEXT: comb.mul bin %a : i8
  // CHECK-NEXT: comb.divu %a, %b : i8
  // CHECK-NEXT: comb.divs bin %a, %b : i8
  // CHECK-NEXT: comb.modu %a, %b : i8
  // CHECK-NEXT: comb.mods %a, %b : i8
  // CHECK-NEXT: comb.shl %a, %b : i8
  // CHECK-NEXT: comb.shru bin %a, %b : i8
  // CHECK-NEXT: comb.shrs %a, %b : i8
  %0 = comb.sub %a, %b : i8
  %1 = comb.sub bin %a, %b : i8
  %2 = comb.mul %a, %b, %a : i8
  %3 = comb.mul bin %a : i8
  %4 = comb.divu %a, %b : i8
  %5 = comb.divs bin %a, %b : i8
  %6 = comb.modu %a, %b : i8
  %7 = comb.mods %a, %b : i8
  %8 = comb.shl %a, %b : i8
  %9 = comb.shru bin %a, %b : i8
  %10 = comb.shrs %a, %b : i8
}

// CHECK-LABEL: hw.module @Replication
hw.module @Replication(in %a : i4, in %z : i0, out o0 : i12, out o1 : i4,
                       out o2 : i0, out o3 : i1, out o4 : i1, out o5 : i1) {
  // CHECK-NEXT: %[[R:.+]] = comb.replicate %a : (i4) -> i12
  %0 = comb.replicate %a : (i4) -> i12
  // CHECK-NEXT: %[[ONE:.+]] = comb.replicate %a : (i4) -> i4
  %1 = comb.replicate %a : (i4) -> i4
  // CHECK-NEXT: %[[NONE:.+]] = comb.replicate %z : (i0) -> i0
  %2 = comb.replicate %z : (i0) -> i0
  // CHECK-NEXT: %[[P:.+]] = comb.parity %a : i4
  %3 = comb.parity %a : i4
  // CHECK-NEXT: %[[PB:.+]] = comb.parity bin %a : i4
  %4 = comb.parity bin %a : i4
  // CHECK-NEXT: %[[PZ:.+]] = comb.parity %z : i0
  %5 = comb.parity %z : i0
  // CHECK-NEXT: hw.output %[[R]], %[[ONE]], %[[NONE]], %[[P]], %[[PB]], %[[PZ]]
  hw.output %0, %1, %2, %3, %4, %5 : i12, i4, i0, i1, i1, i1
}
