// With packed arrays forbidden, an element read with a dynamic index becomes
// a casez over a "casez_tmp" register: one case per element, the last value
// in the default case.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' | FileCheck %s
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' --mlir-print-debuginfo --mlir-print-local-scope | FileCheck %s --check-prefix=LOC

module attributes {hw.loweringOptions = "disallowPackedArrays"} {

// Four elements under a 2-bit index: the default case takes element 3. The
// input array stays, read at constant indices.
// CHECK-LABEL: hw.module @PowerOfTwo
// CHECK-NEXT:    %[[I0:.+]] = hw.constant 0 : i2
// CHECK-NEXT:    %[[E0:.+]] = hw.array_get %A[%[[I0]]] : !hw.array<4xi8>, i2
// CHECK-NEXT:    %[[I1:.+]] = hw.constant 1 : i2
// CHECK-NEXT:    %[[E1:.+]] = hw.array_get %A[%[[I1]]] : !hw.array<4xi8>, i2
// CHECK-NEXT:    %[[I2:.+]] = hw.constant -2 : i2
// CHECK-NEXT:    %[[E2:.+]] = hw.array_get %A[%[[I2]]] : !hw.array<4xi8>, i2
// CHECK-NEXT:    %[[I3:.+]] = hw.constant -1 : i2
// CHECK-NEXT:    %[[E3:.+]] = hw.array_get %A[%[[I3]]] : !hw.array<4xi8>, i2
// CHECK-NEXT:    %[[TMP:.+]] = sv.reg name "casez_tmp" : !hw.inout<i8>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      sv.case casez %i : i2
// CHECK-NEXT:      case b00: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[E0]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      case b01: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[E1]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      case b10: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[E2]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[E3]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[R:.+]] = sv.read_inout %[[TMP]] : !hw.inout<i8>
// CHECK-NEXT:    hw.output %[[R]] : i8
hw.module @PowerOfTwo(in %A : !hw.array<4xi8>, in %i : i2, out o : i8) {
  %0 = hw.array_get %A[%i] : !hw.array<4xi8>, i2
  hw.output %0 : i8
}

// Three elements under a 2-bit index: every element has its own case and the
// default assigns X.
// CHECK-LABEL: hw.module @NotPowerOfTwo
// CHECK:         %[[E0:.+]] = hw.array_get %A[
// CHECK:         %[[E1:.+]] = hw.array_get %A[
// CHECK:         %[[E2:.+]] = hw.array_get %A[
// CHECK-NEXT:    %[[TMP:.+]] = sv.reg name "casez_tmp" : !hw.inout<i8>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      %[[X:.+]] = sv.constantX : i8
// CHECK-NEXT:      sv.case casez %i : i2
// CHECK-NEXT:      case b00: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[E0]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      case b01: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[E1]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      case b10: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[E2]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[X]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[R:.+]] = sv.read_inout %[[TMP]] : !hw.inout<i8>
// CHECK-NEXT:    hw.output %[[R]] : i8
hw.module @NotPowerOfTwo(in %A : !hw.array<3xi8>, in %i : i2, out o : i8) {
  %0 = hw.array_get %A[%i] : !hw.array<3xi8>, i2
  hw.output %0 : i8
}

// One element under a 0-bit index: the default case alone.
// CHECK-LABEL: hw.module @OneElement
// CHECK:         %[[E0:.+]] = hw.array_get %A[{{.+}}] : !hw.array<1xi8>, i0
// CHECK-NEXT:    %[[TMP:.+]] = sv.reg name "casez_tmp" : !hw.inout<i8>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      sv.case casez %i : i0
// CHECK-NEXT:      default: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[E0]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:    }
hw.module @OneElement(in %A : !hw.array<1xi8>, in %i : i0, out o : i8) {
  %0 = hw.array_get %A[%i] : !hw.array<1xi8>, i0
  hw.output %0 : i8
}

// Inside a procedural block the statements go in place, before the read;
// two lookups get two registers of the same name.
// CHECK-LABEL: hw.module @InProcedure
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK:           %[[T1:.+]] = sv.reg name "casez_tmp" : !hw.inout<i8>
// CHECK-NEXT:      %[[X:.+]] = sv.constantX : i8
// CHECK-NEXT:      sv.case casez %i : i2
// CHECK:           default: {
// CHECK-NEXT:        sv.bpassign %[[T1]], %[[X]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      %[[R1:.+]] = sv.read_inout %[[T1]] : !hw.inout<i8>
// CHECK-NEXT:      sv.passign %r, %[[R1]] : i8
// CHECK:           %[[T2:.+]] = sv.reg name "casez_tmp" : !hw.inout<i8>
// CHECK-NEXT:      sv.case casez %j : i2
// CHECK:           %[[R2:.+]] = sv.read_inout %[[T2]] : !hw.inout<i8>
// CHECK-NEXT:      sv.passign %r, %[[R2]] : i8
// CHECK-NEXT:    }
// CHECK-NOT:     sv.alwayscomb
hw.module @InProcedure(in %clk : i1, in %A : !hw.array<3xi8>,
                       in %B : !hw.array<4xi8>, in %i : i2, in %j : i2,
                       inout %r : i8) {
  sv.always posedge %clk {
    %0 = hw.array_get %A[%i] : !hw.array<3xi8>, i2
    sv.passign %r, %0 : i8
    %1 = hw.array_get %B[%j] : !hw.array<4xi8>, i2
    sv.passign %r, %1 : i8
  }
  hw.output
}

// A dynamic selection into an array register is replaced by the temporary
// register itself, fed from reads of the element registers.
// CHECK-LABEL: hw.module @StorageLookup
// CHECK-NEXT:    %[[M0:.+]] = sv.reg name "mem" : !hw.inout<i8>
// CHECK-NEXT:    %[[M1:.+]] = sv.reg name "mem" : !hw.inout<i8>
// CHECK:         %[[V0:.+]] = sv.read_inout %[[M0]] : !hw.inout<i8>
// CHECK-NEXT:    %[[V1:.+]] = sv.read_inout %[[M1]] : !hw.inout<i8>
// CHECK-NEXT:    %[[TMP:.+]] = sv.reg name "casez_tmp" : !hw.inout<i8>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      sv.case casez %i : i1
// CHECK-NEXT:      case b0: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[V0]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[V1]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[R:.+]] = sv.read_inout %[[TMP]] : !hw.inout<i8>
// CHECK-NEXT:    hw.output %[[R]] : i8
hw.module @StorageLookup(in %i : i1, out o : i8) {
  %mem = sv.reg name "mem" : !hw.inout<!hw.array<2xi8>>
  %e = sv.array_index_inout %mem[%i] : !hw.inout<!hw.array<2xi8>>, i1
  %0 = sv.read_inout %e : !hw.inout<i8>
  hw.output %0 : i8
}

// A read through a further selection of a dynamically selected element of
// array storage reads that part of each element, where the read stands.
// CHECK-LABEL: hw.module @StorageFieldRead
// CHECK-NEXT:    %[[M0:.+]] = sv.reg name "mem" : !hw.inout<!hw.struct<a: i8>>
// CHECK-NEXT:    %[[M1:.+]] = sv.reg name "mem" : !hw.inout<!hw.struct<a: i8>>
// CHECK-NEXT:    %[[F0:.+]] = sv.struct_field_inout %[[M0]]["a"]
// CHECK-NEXT:    %[[V0:.+]] = sv.read_inout %[[F0]] : !hw.inout<i8>
// CHECK-NEXT:    %[[F1:.+]] = sv.struct_field_inout %[[M1]]["a"]
// CHECK-NEXT:    %[[V1:.+]] = sv.read_inout %[[F1]] : !hw.inout<i8>
// CHECK-NEXT:    %[[TMP:.+]] = sv.reg name "casez_tmp" : !hw.inout<i8>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      sv.case casez %i : i1
// CHECK-NEXT:      case b0: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[V0]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[V1]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[R:.+]] = sv.read_inout %[[TMP]] : !hw.inout<i8>
// CHECK-NEXT:    hw.output %[[R]] : i8
hw.module @StorageFieldRead(in %i : i1, out o : i8) {
  %mem = sv.reg name "mem" : !hw.inout<!hw.array<2x!hw.struct<a: i8>>>
  %e = sv.array_index_inout %mem[%i] : !hw.inout<!hw.array<2x!hw.struct<a: i8>>>, i1
  %f = sv.struct_field_inout %e["a"] : !hw.inout<!hw.struct<a: i8>>
  %0 = sv.read_inout %f : !hw.inout<i8>
  hw.output %0 : i8
}

// A lookup into an array creation: the constant-index reads made for the
// casez are forwarded to the creation's operands once the walk reaches it.
// CHECK-LABEL: hw.module @LookupIntoCreate
// CHECK-NOT:     hw.array
// CHECK:         %[[TMP:.+]] = sv.reg name "casez_tmp" : !hw.inout<i8>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      %[[X:.+]] = sv.constantX : i8
// CHECK-NEXT:      sv.case casez %i : i2
// CHECK-NEXT:      case b00: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %c : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      case b01: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %b : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      case b10: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %a : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[X]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[R:.+]] = sv.read_inout %[[TMP]] : !hw.inout<i8>
// CHECK-NEXT:    hw.output %[[R]] : i8
hw.module @LookupIntoCreate(in %a : i8, in %b : i8, in %c : i8, in %i : i2,
                            out o : i8) {
  %arr = hw.array_create %a, %b, %c : i8
  %0 = hw.array_get %arr[%i] : !hw.array<3xi8>, i2
  hw.output %0 : i8
}

// The register and the X value carry the lookup's location; the always_comb,
// the casez and the assignments that of the array.
// LOC-LABEL: hw.module @Locations
// LOC:         sv.reg name "casez_tmp" : !hw.inout<i8> loc("lookup")
// LOC-NEXT:    sv.alwayscomb {
// LOC-NEXT:      sv.constantX : i8 loc("lookup")
// LOC-NEXT:      sv.case casez %i : i2
// LOC-NEXT:      case b00: {
// LOC-NEXT:        sv.bpassign {{.+}} loc("array")
// LOC-NEXT:      }
// LOC-NEXT:      case b01: {
// LOC-NEXT:        sv.bpassign {{.+}} loc("array")
// LOC-NEXT:      }
// LOC-NEXT:      case b10: {
// LOC-NEXT:        sv.bpassign {{.+}} loc("array")
// LOC-NEXT:      }
// LOC-NEXT:      default: {
// LOC-NEXT:        sv.bpassign {{.+}} loc("array")
// LOC-NEXT:      } loc("array")
// LOC-NEXT:    } loc("array")
// LOC-NEXT:    sv.read_inout {{.+}} loc("lookup")
hw.module @Locations(in %A : !hw.array<3xi8> loc("array"), in %i : i2,
                     out o : i8) {
  %0 = hw.array_get %A[%i] : !hw.array<3xi8>, i2 loc("lookup")
  hw.output %0 : i8
}
// The read that replaces a lookup keeps the lookup's Verilog wire name, and
// so does the element that a constant lookup of a taken-apart array reads.
// CHECK-LABEL: hw.module @WireNames
// CHECK:         sv.read_inout %{{.+}} {sv.wire_name = "picked"} : !hw.inout<i8>
// CHECK:         comb.add %a, %b {sv.wire_name = "second"} : i8
hw.module @WireNames(in %A : !hw.array<4xi8>, in %i : i2, in %a : i8, in %b : i8, out o : i8, out p : i8) {
  %0 = hw.array_get %A[%i] {sv.wire_name = "picked"} : !hw.array<4xi8>, i2
  %s = comb.add %a, %b : i8
  %arr = hw.array_create %a, %s : i8
  %c0 = hw.constant 0 : i1
  %1 = hw.array_get %arr[%c0] {sv.wire_name = "second"} : !hw.array<2xi8>, i1
  hw.output %0, %1 : i8, i8
}
}
