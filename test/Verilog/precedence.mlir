// Operators print with the parentheses their precedence needs and no others;
// comparisons of signed predicates wrap both operands in $signed.
// RUN: svt-translate --export-verilog %s | FileCheck %s

// CHECK-LABEL: module Prec(
// CHECK:         wire [7:0] _GEN;
// CHECK:         assign _GEN = a + b;
// CHECK-NEXT:    assign o1 = _GEN & c;
// CHECK-NEXT:    assign o2 = (a & b) + c;
// CHECK-NEXT:    assign o3 = $signed(a) < $signed(b);
// CHECK-NEXT:    assign o4 = a < b;
// CHECK-NEXT:    assign o5 = a + (b + c);
// CHECK-NEXT:    assign o6 = s ? c : s ? (s ? a : b) : c;
// CHECK-NEXT:    assign o7 = ((a ^ b | c) == a) != s;
// CHECK-NEXT:    assign o8 = _GEN[5:2];
// CHECK-NEXT:    assign o9 = ~(a | b);
// CHECK-NEXT:    assign o10 = a + b + c;
// CHECK-NEXT:    assign o11 = $signed(a) >= $signed(b + c);
// CHECK-NEXT:    assign o12 = a[7];
// CHECK-NEXT:  endmodule
hw.module @Prec(in %a : i8, in %b : i8, in %c : i8, in %s : i1,
                out o1 : i8, out o2 : i8, out o3 : i1, out o4 : i1,
                out o5 : i8, out o6 : i8, out o7 : i1, out o8 : i4,
                out o9 : i8, out o10 : i8, out o11 : i1, out o12 : i1) {
  %0 = comb.add %a, %b : i8
  %1 = comb.and %0, %c : i8
  %2 = comb.and %a, %b : i8
  %3 = comb.add %2, %c : i8
  %4 = comb.icmp slt %a, %b : i8
  %5 = comb.icmp ult %a, %b : i8
  %6 = comb.add %b, %c : i8
  %7 = comb.add %a, %6 : i8
  %8 = comb.mux %s, %a, %b : i8
  %9 = comb.mux %s, %8, %c : i8
  %10 = comb.mux %s, %c, %9 : i8
  %11 = comb.xor %a, %b : i8
  %12 = comb.or %11, %c : i8
  %13 = comb.icmp eq %12, %a : i8
  %14 = comb.icmp ne %13, %s : i1
  %16 = comb.extract %0 from 2 : (i8) -> i4
  %ones = hw.constant -1 : i8
  %or = comb.or %a, %b : i8
  %not = comb.xor %or, %ones : i8
  %sum3 = comb.add %a, %b, %c : i8
  %bc = comb.add %b, %c : i8
  %sge = comb.icmp sge %a, %bc : i8
  %bit = comb.extract %a from 7 : (i8) -> i1
  hw.output %1, %3, %4, %5, %7, %10, %14, %16, %not, %sum3, %sge, %bit
      : i8, i8, i1, i1, i8, i8, i1, i4, i8, i8, i1, i1
}
