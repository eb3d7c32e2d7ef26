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

// Subtraction and division are left-associative; a shift amount binds
// looser than `+`. A signed operator prints `$signed` operands (a shift
// amount stays unsigned); standing alone it needs nothing more, but as the
// operand of an unsigned operator, of a multiplexer or of a comparison it is
// wrapped in `$unsigned`, else the surrounding unsigned expression would make
// it unsigned.
// CHECK-LABEL: module Arith(
// CHECK:         assign o1 = a - b - (c - a);
// CHECK-NEXT:    assign o2 = a * b / c % (a * b);
// CHECK-NEXT:    assign o3 = a << b + c >> (a >> b);
// CHECK-NEXT:    assign o4 = $signed(a + b) >>> c - a;
// CHECK-NEXT:    assign o5 = $unsigned($signed(a) / $signed(b)) + c;
// CHECK-NEXT:    assign o6 = s ? $unsigned($signed(a) % $signed(b)) : c;
// CHECK-NEXT:    assign o7 = $signed($signed(a) / $signed(b)) < $signed(c);
// CHECK-NEXT:    assign o8 = $unsigned($signed(a) >>> b) == c;
// CHECK-NEXT:    assign o9 = {3{a - b}};
// CHECK-NEXT:    assign o10 = ~(^a) ^ ^(a ^ b);
// CHECK-NEXT:    assign o11 = a * b * c - a;
// CHECK-NEXT:    assign o12 = {$signed(a) >>> b, a};
// CHECK-NEXT:    assign o13 = (a === b) !== s;
// CHECK-NEXT:  endmodule
hw.module @Arith(in %a : i8, in %b : i8, in %c : i8, in %s : i1,
                 out o1 : i8, out o2 : i8, out o3 : i8, out o4 : i8,
                 out o5 : i8, out o6 : i8, out o7 : i1, out o8 : i1,
                 out o9 : i24, out o10 : i1, out o11 : i8, out o12 : i16,
                 out o13 : i1) {
  %ab = comb.sub %a, %b : i8
  %ca = comb.sub %c, %a : i8
  %1 = comb.sub %ab, %ca : i8
  %mab = comb.mul %a, %b : i8
  %dabc = comb.divu %mab, %c : i8
  %mab2 = comb.mul %a, %b : i8
  %2 = comb.modu %dabc, %mab2 : i8
  %bc = comb.add %b, %c : i8
  %shl = comb.shl %a, %bc : i8
  %rab = comb.shru %a, %b : i8
  %3 = comb.shru %shl, %rab : i8
  %sum = comb.add %a, %b : i8
  %amt = comb.sub %c, %a : i8
  %4 = comb.shrs %sum, %amt : i8
  %q = comb.divs %a, %b : i8
  %5 = comb.add %q, %c : i8
  %r = comb.mods %a, %b : i8
  %6 = comb.mux %s, %r, %c : i8
  %q2 = comb.divs %a, %b : i8
  %7 = comb.icmp slt %q2, %c : i8
  %sh = comb.shrs %a, %b : i8
  %8 = comb.icmp eq %sh, %c : i8
  %ab2 = comb.sub %a, %b : i8
  %9 = comb.replicate %ab2 : (i8) -> i24
  %ones = hw.constant true
  %pa = comb.parity %a : i8
  %npa = comb.xor %pa, %ones : i1
  %xab = comb.xor %a, %b : i8
  %pxab = comb.parity %xab : i8
  %10 = comb.xor %npa, %pxab : i1
  %m3 = comb.mul %a, %b, %c : i8
  %11 = comb.sub %m3, %a : i8
  %sh2 = comb.shrs %a, %b : i8
  %12 = comb.concat %sh2, %a : i8, i8
  %ceq = comb.icmp ceq %a, %b : i8
  %13 = comb.icmp cne %ceq, %s : i1
  hw.output %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13
      : i8, i8, i8, i8, i8, i8, i1, i1, i24, i1, i8, i16, i1
}

// A case selector is compared with its patterns as unsigned values.
// CHECK-LABEL: module CaseSelector(
// CHECK:         case ($unsigned($signed(a) >>> b))
hw.module @CaseSelector(in %a : i2, in %b : i2, out o : i1) {
  %r = sv.reg : !hw.inout<i1>
  sv.alwayscomb {
    %sh = comb.shrs %a, %b : i2
    sv.case %sh : i2
    case b11: {
      %t = hw.constant true
      sv.bpassign %r, %t : i1
    }
    default: {
      %f = hw.constant false
      sv.bpassign %r, %f : i1
    }
  }
  %v = sv.read_inout %r : !hw.inout<i1>
  hw.output %v : i1
}

// A constant shift amount past 32 bits, which Verilator does not take, is
// printed as the width: it shifts every bit out as well.
// CHECK-LABEL: module WideAmount(
// CHECK:         assign o1 = a << 40'h28;
// CHECK-NEXT:    assign o2 = $signed(a) >>> 40'h28;
// CHECK-NEXT:    assign o3 = a >> 40'hFFFFFFFF;
hw.module @WideAmount(in %a : i40, out o1 : i40, out o2 : i40, out o3 : i40) {
  %big = hw.constant 4294967296 : i40
  %fits = hw.constant 4294967295 : i40
  %1 = comb.shl %a, %big : i40
  %2 = comb.shrs %a, %big : i40
  %3 = comb.shru %a, %fits : i40
  hw.output %1, %2, %3 : i40, i40, i40
}
