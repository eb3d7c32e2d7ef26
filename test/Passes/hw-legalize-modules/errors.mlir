// What cannot be lowered is reported, all of it in one run, each error
// naming the pass, the construct and what to write instead; the pass fails.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' -split-input-file -verify-diagnostics
// The whole messages are checked here; the walk reports them from the back.
// RUN: not svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' -split-input-file 2>&1 | FileCheck %s

// An array feeding the output: the output is a user that cannot take
// elements, and the creation stays an array expression.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @ToOutput(in %a : i8, in %b : i8, out o : !hw.array<2xi8>) {
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:10: error: hw-legalize-modules cannot lower the packed array made by 'hw.array_create'; build the value from its elements, or use an unpacked array
    // expected-error @+1 {{hw-legalize-modules cannot lower the packed array made by 'hw.array_create'}}
    %0 = hw.array_create %a, %b : i8
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:5: error: hw-legalize-modules cannot lower a packed array module output; use an unpacked array or flatten the port
    // expected-error @+1 {{hw-legalize-modules cannot lower a packed array module output; use an unpacked array or flatten the port}}
    hw.output %0 : !hw.array<2xi8>
  }
}

// -----

// Arrays handed to instances, of a module and of an external module, and
// array storage handed to an instance's inout port.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module.extern @Ext(in a : !hw.array<2xi8>)
  hw.module @Child(inout %m : !hw.array<2xi8>) {
    hw.output
  }
  hw.module @ToInstances(in %a : i8, in %b : i8) {
    // expected-error @+1 {{hw-legalize-modules cannot lower the packed array made by 'hw.array_create'}}
    %0 = hw.array_create %a, %b : i8
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:5: error: hw-legalize-modules cannot lower a packed array passed to an external module port; use an unpacked array or flatten the port
    // expected-error @+1 {{hw-legalize-modules cannot lower a packed array passed to an external module port; use an unpacked array or flatten the port}}
    hw.instance "e" @Ext(a: %0 : !hw.array<2xi8>) -> ()
    %r = sv.reg : !hw.inout<!hw.array<2xi8>>
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:5: error: hw-legalize-modules cannot lower a packed array passed to an instance port; use an unpacked array or flatten the port
    // expected-error @+1 {{hw-legalize-modules cannot lower a packed array passed to an instance port; use an unpacked array or flatten the port}}
    hw.instance "c" @Child(m: %r : !hw.inout<!hw.array<2xi8>>) -> ()
    hw.output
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
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:10: error: hw-legalize-modules cannot lower a packed array constant of alias-typed elements; give the elements their plain type
    // expected-error @+1 {{hw-legalize-modules cannot lower a packed array constant of alias-typed elements; give the elements their plain type}}
    %k = hw.aggregate_constant [1 : i8, 2 : i8] : !hw.array<2x!hw.typealias<@ns::@byte, i8>>
    %c0 = hw.constant 0 : i1
    %0 = hw.array_get %k[%c0] : !hw.array<2x!hw.typealias<@ns::@byte, i8>>, i1
    hw.output %0 : !hw.typealias<@ns::@byte, i8>
  }
}

// -----

// A module port of an array type stays (the pass does not change a module's
// interface): a row read out of an input array of arrays, behind an alias
// too, remains a packed array, and so does a write through a dynamic index
// into an inout port.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @FromPorts(in %A : !hw.array<2x!hw.typealias<@ns::@row, !hw.array<2xi4>>>,
                       in %clk : i1, in %x : i8, in %i : i2,
                       inout %mem : !hw.array<4xi8>, out o : i4) {
    %false = hw.constant false
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:12: error: hw-legalize-modules cannot lower a packed array read from a module port; use an unpacked array or flatten the port
    // expected-error @+1 {{hw-legalize-modules cannot lower a packed array read from a module port; use an unpacked array or flatten the port}}
    %row = hw.array_get %A[%false] : !hw.array<2x!hw.typealias<@ns::@row, !hw.array<2xi4>>>, i1
    %e = hw.array_get %row[%false] : !hw.typealias<@ns::@row, !hw.array<2xi4>>, i1
    sv.alwaysff(posedge %clk) {
      // CHECK-DAG: errors.mlir:[[@LINE+2]]:12: error: hw-legalize-modules cannot lower a write through a dynamic index into a packed array port; use an unpacked array or flatten the port
      // expected-error @+1 {{hw-legalize-modules cannot lower a write through a dynamic index into a packed array port; use an unpacked array or flatten the port}}
      %m = sv.array_index_inout %mem[%i] : !hw.inout<!hw.array<4xi8>>, i2
      sv.passign %m, %x : i8
    }
    hw.output %e : i4
  }
}

// -----

// An array inside a struct, taken out or put in, behind an alias or not.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @InStructs(in %s : !hw.struct<f: !hw.typealias<@types::@t, !hw.array<2xi8>>>,
                       in %a : i8, in %i : i1, out y : i8,
                       out z : !hw.struct<g: !hw.array<1xi8>>) {
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:10: error: hw-legalize-modules cannot lower a packed array inside a struct; use an unpacked array field or flatten the field
    // expected-error @+1 {{hw-legalize-modules cannot lower a packed array inside a struct; use an unpacked array field or flatten the field}}
    %f = hw.struct_extract %s["f"] : !hw.struct<f: !hw.typealias<@types::@t, !hw.array<2xi8>>>
    %e = hw.array_get %f[%i] : !hw.typealias<@types::@t, !hw.array<2xi8>>, i1
    // expected-error @+1 {{hw-legalize-modules cannot lower the packed array made by 'hw.array_create'}}
    %g = hw.array_create %a : i8
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:10: error: hw-legalize-modules cannot lower a packed array inside a struct; use an unpacked array field or flatten the field
    // expected-error @+1 {{hw-legalize-modules cannot lower a packed array inside a struct; use an unpacked array field or flatten the field}}
    %z = hw.struct_create (%g) : !hw.struct<g: !hw.array<1xi8>>
    hw.output %e, %z : i8, !hw.struct<g: !hw.array<1xi8>>
  }
}

// -----

// A continuous assignment through a dynamic index leaves the elements it does
// not select undriven; with a second driver of the same array that is no
// longer what the nets of the elements would carry, so it is reported.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @TwoDrivers(in %x : i8, in %y : i8, in %i : i2) {
    %w = sv.wire : !hw.inout<!hw.array<4xi8>>
    %e = sv.array_index_inout %w[%i] : !hw.inout<!hw.array<4xi8>>, i2
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:5: error: hw-legalize-modules cannot lower a continuous assignment to a dynamically selected element of packed array storage that is also driven elsewhere; write the elements in one procedural block instead
    // expected-error @+1 {{hw-legalize-modules cannot lower a continuous assignment to a dynamically selected element of packed array storage that is also driven elsewhere}}
    sv.assign %e, %x : i8
    %c0 = hw.constant 0 : i2
    %f = sv.array_index_inout %w[%c0] : !hw.inout<!hw.array<4xi8>>, i2
    sv.assign %f, %y : i8
    hw.output
  }
}

// -----

// Storage of an array of arrays whose row is handed on whole to an instance:
// the rows are registers of their own, one of which the instance takes; the
// other is taken apart. The instance's port is what is left.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @Child(inout %m : !hw.array<2xi8>) {
    hw.output
  }
  hw.module @RowToInstance(in %clk : i1, in %x : i8, in %i : i1) {
    %r = sv.reg : !hw.inout<!hw.array<2x!hw.array<2xi8>>>
    %c0 = hw.constant false
    %row = sv.array_index_inout %r[%c0] : !hw.inout<!hw.array<2x!hw.array<2xi8>>>, i1
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:5: error: hw-legalize-modules cannot lower a packed array passed to an instance port
    // expected-error @+1 {{hw-legalize-modules cannot lower a packed array passed to an instance port}}
    hw.instance "c" @Child(m: %row : !hw.inout<!hw.array<2xi8>>) -> ()
    sv.alwaysff(posedge %clk) {
      %e = sv.array_index_inout %r[%i] : !hw.inout<!hw.array<2x!hw.array<2xi8>>>, i1
      %f = sv.array_index_inout %e[%i] : !hw.inout<!hw.array<2xi8>>, i1
      sv.passign %f, %x : i8
    }
    hw.output
  }
}
// CHECK-NOT: error: hw-legalize

// -----

// A register of no elements read whole into an output: the read is the
// constant without fields, which the output cannot take either.
module attributes {hw.loweringOptions = "disallowPackedArrays"} {
  hw.module @NoElementsToOutput(out o : !hw.array<2x!hw.array<0xi5>>) {
    %r = sv.reg : !hw.inout<!hw.array<0xi5>>
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:10: error: hw-legalize-modules cannot lower the packed array made by 'hw.aggregate_constant'; build the value from its elements, or use an unpacked array
    // expected-error @+1 {{hw-legalize-modules cannot lower the packed array made by 'hw.aggregate_constant'}}
    %v = sv.read_inout %r : !hw.inout<!hw.array<0xi5>>
    // expected-error @+2 {{hw-legalize-modules cannot lower a packed array used by 'hw.array_create'}}
    // expected-error @+1 {{hw-legalize-modules cannot lower the packed array made by 'hw.array_create'}}
    %a = hw.array_create %v, %v : !hw.array<0xi5>
    // CHECK-DAG: errors.mlir:[[@LINE+2]]:5: error: hw-legalize-modules cannot lower a packed array module output; use an unpacked array or flatten the port
    // expected-error @+1 {{hw-legalize-modules cannot lower a packed array module output}}
    hw.output %a : !hw.array<2x!hw.array<0xi5>>
  }
}
