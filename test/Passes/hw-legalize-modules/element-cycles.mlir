// Element reads of an array that the array is built from. A read that leads
// to another read of the same array is forwarded to where that read leads; a
// ring of reads that only select one another is a net driven by nothing but
// itself: it is reported on the read that closes it, the pass fails and ends.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' -split-input-file -verify-diagnostics
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' -split-input-file 2>/dev/null | FileCheck %s

// Element 0 is the read itself.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @SelfLoop(in %x : i8, out o : i8) {
    %c0 = hw.constant 0 : i1
    // expected-error @+1 {{cannot lower the packed array made by 'hw.array_create'}}
    %a = hw.array_create %x, %y : i8
    // expected-error @+1 {{hw-legalize-modules cannot lower a combinational cycle through the elements of a packed array; drive one of them from outside the array}}
    %y = hw.array_get %a[%c0] : !hw.array<2xi8>, i1
    hw.output %y : i8
  }
}

// -----

// Two reads that select each other; the first read met reports the ring.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @Ring(out o : i8) {
    %c0 = hw.constant 0 : i1
    %c1 = hw.constant 1 : i1
    // expected-error @+1 {{cannot lower the packed array made by 'hw.array_create'}}
    %a = hw.array_create %z, %y : i8
    %y = hw.array_get %a[%c1] : !hw.array<2xi8>, i1
    // expected-error @+1 {{hw-legalize-modules cannot lower a combinational cycle through the elements of a packed array; drive one of them from outside the array}}
    %z = hw.array_get %a[%c0] : !hw.array<2xi8>, i1
    hw.output %y : i8
  }
}

// -----

// The ring closes through a second array: it is found once the first one
// has been taken apart.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @TwoArrays(in %p : i8, in %r : i8, out o : i8) {
    %c0 = hw.constant 0 : i1
    // expected-error @+1 {{cannot lower the packed array made by 'hw.array_create'}}
    %a = hw.array_create %p, %q : i8
    %b = hw.array_create %r, %s : i8
    %q = hw.array_get %b[%c0] : !hw.array<2xi8>, i1
    // expected-error @+1 {{hw-legalize-modules cannot lower a combinational cycle through the elements of a packed array; drive one of them from outside the array}}
    %s = hw.array_get %a[%c0] : !hw.array<2xi8>, i1
    hw.output %q : i8
  }
}

// -----

// A concatenation whose element is a read of it.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @Concat(in %x : i8, out o : i8) {
    %c0 = hw.constant 0 : i2
    // expected-error @+1 {{cannot lower the packed array made by 'hw.array_create'}}
    %lo = hw.array_create %x, %y : i8
    // expected-error @+2 {{cannot lower the packed array made by 'hw.array_concat'}}
    // expected-error @+1 {{cannot lower a packed array used by 'hw.array_concat'}}
    %c = hw.array_concat %lo, %lo : !hw.array<2xi8>, !hw.array<2xi8>
    // expected-error @+1 {{hw-legalize-modules cannot lower a combinational cycle through the elements of a packed array; drive one of them from outside the array}}
    %y = hw.array_get %c[%c0] : !hw.array<4xi8>, i2
    hw.output %y : i8
  }
}

// -----

// Chains that end: %z selects %y, which selects %x, and %w selects %v,
// which selects an element past the end. Whatever order the reads are
// forwarded in, each is replaced by where its chain ends.
// CHECK-LABEL: hw.module @Chain(
// CHECK-SAME:    in %x : i8
// CHECK-NEXT:    %[[X:.+]] = sv.constantX : i8
// CHECK-NEXT:    %[[X2:.+]] = sv.constantX : i8
// CHECK-NEXT:    hw.output %x, %x, %{{.+}}, %{{.+}} : i8, i8, i8, i8
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @Chain(in %x : i8, out y : i8, out z : i8, out v : i8, out w : i8) {
    %c1 = hw.constant 1 : i2
    %c2 = hw.constant 2 : i2
    %c3 = hw.constant 3 : i2
    %a = hw.array_create %x, %y, %z : i8
    %z = hw.array_get %a[%c1] : !hw.array<3xi8>, i2
    %y = hw.array_get %a[%c2] : !hw.array<3xi8>, i2
    %b = hw.array_create %x, %v, %w : i8
    %w = hw.array_get %b[%c1] : !hw.array<3xi8>, i2
    %v = hw.array_get %b[%c3] : !hw.array<3xi8>, i2
    hw.output %y, %z, %v, %w : i8, i8, i8, i8
  }
}
