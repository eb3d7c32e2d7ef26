// Array expressions that cannot be taken apart are reported, all of them in
// one run, and the pass fails.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' -split-input-file -verify-diagnostics
// Identical errors on one line count once above; their number is checked here.
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' -split-input-file 2>&1 | FileCheck %s

// A register read as a whole: the read is an array expression itself, and a
// user the register cannot be forwarded to.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @WholeRead(in %clk : i1, in %x : i8) {
    %mem = sv.reg name "mem" : !hw.inout<!hw.array<2xi8>>
    // CHECK-COUNT-2: errors.mlir:[[@LINE+3]]:10: error: unsupported packed array expression
    // CHECK-NOT:     errors.mlir:[[@LINE+2]]:10: error:
    // expected-error @+1 {{unsupported packed array expression}}
    %0 = sv.read_inout %mem : !hw.inout<!hw.array<2xi8>>
    hw.output
  }
}

// -----

// An array feeding the output: the output is a user that cannot take
// elements, and the creation stays an array expression.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @ToOutput(in %a : i8, in %b : i8, out o : !hw.array<2xi8>) {
    // expected-error @+1 {{unsupported packed array expression}}
    %0 = hw.array_create %a, %b : i8
    // expected-error @+1 {{unsupported packed array expression}}
    hw.output %0 : !hw.array<2xi8>
  }
}

// -----

// Every offender of a module is reported, nested ones included; a read of a
// row of an array of arrays, met before the constant, is one.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @Several(in %clk : i1, in %A : !hw.array<2xi8>,
                     in %B : !hw.array<2xi8>, in %s : i1, out o : i4) {
    %k = hw.aggregate_constant [[1 : i4, 2 : i4], [3 : i4, 4 : i4]] : !hw.array<2x!hw.array<2xi4>>
    %false = hw.constant false
    // expected-error @+1 {{unsupported packed array expression}}
    %row = hw.array_get %k[%false] : !hw.array<2x!hw.array<2xi4>>, i1
    %e = hw.array_get %row[%false] : !hw.array<2xi4>, i1
    %r = sv.reg : !hw.inout<!hw.array<2xi8>>
    sv.always posedge %clk {
      // expected-error @+1 {{unsupported packed array expression}}
      %m = comb.mux %s, %A, %B : !hw.array<2xi8>
      // Neither the multiplexer nor the register can be forwarded to it.
      // CHECK: errors.mlir:[[@LINE+6]]:7: error: unsupported packed array expression
      // CHECK: errors.mlir:[[@LINE-3]]:12: error: unsupported packed array expression
      // CHECK: errors.mlir:[[@LINE+4]]:7: error: unsupported packed array expression
      // CHECK: errors.mlir:[[@LINE-10]]:12: error: unsupported packed array expression
      // CHECK-NOT: error: unsupported
      // expected-error @+1 {{unsupported packed array expression}}
      sv.bpassign %r, %m : !hw.array<2xi8>
    }
    hw.output %e : i4
  }
}

// -----

// A clock inside procedural code has no always block to move to.
module attributes {hw.loweringOptions = "disallowClockedAssertions"} {
hw.module @InProcedure(in %clk : i1, in %p : i1) {
  sv.always posedge %clk {
    // expected-error @+1 {{cannot lower a clocked assertion inside a procedural region}}
    sv.assert_property %p on posedge %clk : i1
    // expected-error @+1 {{cannot lower a clocked assertion inside a procedural region}}
    sv.cover.concurrent posedge %clk, %p : i1
  }
  hw.output
}
}

// -----

// No integer constant can take an alias type, so elements of an alias type
// cannot be split off an aggregate constant: the constant stays and is
// reported, rather than its readers being handed values of another type.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @AliasElements(out o : !hw.typealias<@ns::@byte, i8>) {
    // CHECK: errors.mlir:[[@LINE+2]]:10: error: unsupported packed array expression
    // expected-error @+1 {{unsupported packed array expression}}
    %k = hw.aggregate_constant [1 : i8, 2 : i8] : !hw.array<2x!hw.typealias<@ns::@byte, i8>>
    %c0 = hw.constant 0 : i1
    %0 = hw.array_get %k[%c0] : !hw.array<2x!hw.typealias<@ns::@byte, i8>>, i1
    hw.output %0 : !hw.typealias<@ns::@byte, i8>
  }
}

// -----

// A dynamic selection into array storage that is written cannot become the
// casez over a temporary register: the write would reach the temporary, not
// the array. It stays, and the register cannot be forwarded to it.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @WrittenSelection(in %clk : i1, in %x : i8, in %i : i2) {
    %mem = sv.reg name "mem" : !hw.inout<!hw.array<3xi8>>
    sv.always posedge %clk {
      // CHECK: errors.mlir:[[@LINE+2]]:12: error: unsupported packed array expression
      // expected-error @+1 {{unsupported packed array expression}}
      %e = sv.array_index_inout %mem[%i] : !hw.inout<!hw.array<3xi8>>, i2
      sv.passign %e, %x : i8
    }
    hw.output
  }
}

// -----

// An array behind a type alias is a packed array all the same: what is left
// with such a result is reported like its plain counterpart.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @AliasLeftOver(in %A : !hw.array<2x!hw.typealias<@ns::@row, !hw.array<2xi4>>>,
                           in %i : i1, out o : i4) {
    %false = hw.constant false
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:12: error: unsupported packed array expression
    // expected-error @+1 {{unsupported packed array expression}}
    %row = hw.array_get %A[%false] : !hw.array<2x!hw.typealias<@ns::@row, !hw.array<2xi4>>>, i1
    %e = hw.array_get %row[%false] : !hw.typealias<@ns::@row, !hw.array<2xi4>>, i1
    %w = sv.wire : !hw.inout<!hw.typealias<@ns::@pair, !hw.array<2xi4>>>
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:10: error: unsupported packed array expression
    // expected-error @+1 {{unsupported packed array expression}}
    %r = sv.read_inout %w : !hw.inout<!hw.typealias<@ns::@pair, !hw.array<2xi4>>>
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:10: error: unsupported packed array expression
    // expected-error @+1 {{unsupported packed array expression}}
    %s = hw.array_slice %r[%i] : (!hw.typealias<@ns::@pair, !hw.array<2xi4>>) -> !hw.typealias<@ns::@one, !hw.array<1xi4>>
    hw.output %e : i4
  }
}

// -----

// A written dynamic selection of array storage that no lowering takes apart
// (an inout port, a wire) is reported where it stands.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @WrittenPortSelection(in %clk : i1, in %x : i8, in %i : i2,
                                  inout %mem : !hw.array<4xi8>) {
    %w = sv.wire : !hw.inout<!hw.array<4xi8>>
    sv.alwaysff(posedge %clk) {
      // CHECK-DAG: errors.mlir:[[@LINE+2]]:12: error: unsupported packed array expression
      // expected-error @+1 {{unsupported packed array expression}}
      %e = sv.array_index_inout %mem[%i] : !hw.inout<!hw.array<4xi8>>, i2
      sv.passign %e, %x : i8
      // CHECK-DAG: errors.mlir:[[@LINE+2]]:12: error: unsupported packed array expression
      // expected-error @+1 {{unsupported packed array expression}}
      %f = sv.array_index_inout %w[%i] : !hw.inout<!hw.array<4xi8>>, i2
      sv.passign %f, %x : i8
    }
    hw.output
  }
}

// -----

// An array value of an alias type is a packed array too: a field read out of
// a struct cannot be taken apart, so it is reported like a plain array,
// although the dynamic lookup of it has become a casez.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @AliasedArray(in %s : !hw.struct<f: !hw.typealias<@types::@t, !hw.array<2xi8>>>,
                          in %i : i1, out y : i8) {
    // CHECK: errors.mlir:[[@LINE+2]]:10: error: unsupported packed array expression
    // expected-error @+1 {{unsupported packed array expression}}
    %a = hw.struct_extract %s["f"] : !hw.struct<f: !hw.typealias<@types::@t, !hw.array<2xi8>>>
    %e = hw.array_get %a[%i] : !hw.typealias<@types::@t, !hw.array<2xi8>>, i1
    hw.output %e : i8
  }
}
