// With packed arrays forbidden, array registers and wires become one register
// or wire per element. A write through a dynamic index becomes a `case` on the
// index writing the selected element with the same kind of assignment (no
// item for an index past the end); a read through one a casez where the read
// stands; a whole read the array of the element reads; a whole write one
// write per element. Arrays of arrays and arrays behind aliases go the same
// way, down to the innermost elements.
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' | FileCheck %s
// RUN: svt-opt %s --pass-pipeline='builtin.module(hw.module(hw-legalize-modules))' | FileCheck %s --check-prefix=NOARRAY
// NOARRAY-NOT: !hw.array
// NOARRAY-NOT: hw.array_
// NOARRAY-NOT: hw.typealias<@ns::@grid

module attributes {hw.loweringOptions = "disallowPackedArrays"} {

// The register file: written in one always_ff block under an enable, read in
// another. Four elements under a 2-bit index: every index value has its item.
// CHECK-LABEL: hw.module @RegisterFile
// CHECK-NEXT:    %[[M0:.+]] = sv.reg name "mem" : !hw.inout<i8>
// CHECK-NEXT:    %[[M1:.+]] = sv.reg name "mem" : !hw.inout<i8>
// CHECK-NEXT:    %[[M2:.+]] = sv.reg name "mem" : !hw.inout<i8>
// CHECK-NEXT:    %[[M3:.+]] = sv.reg name "mem" : !hw.inout<i8>
// CHECK-NEXT:    %[[Q:.+]] = sv.reg name "q" : !hw.inout<i8>
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.if %we {
// CHECK-NEXT:        sv.case %waddr : i2
// CHECK-NEXT:        case b00: {
// CHECK-NEXT:          sv.passign %[[M0]], %wdata : i8
// CHECK-NEXT:        }
// CHECK-NEXT:        case b01: {
// CHECK-NEXT:          sv.passign %[[M1]], %wdata : i8
// CHECK-NEXT:        }
// CHECK-NEXT:        case b10: {
// CHECK-NEXT:          sv.passign %[[M2]], %wdata : i8
// CHECK-NEXT:        }
// CHECK-NEXT:        case b11: {
// CHECK-NEXT:          sv.passign %[[M3]], %wdata : i8
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      %[[R0:.+]] = sv.read_inout %[[M0]]
// CHECK-NEXT:      %[[R1:.+]] = sv.read_inout %[[M1]]
// CHECK-NEXT:      %[[R2:.+]] = sv.read_inout %[[M2]]
// CHECK-NEXT:      %[[R3:.+]] = sv.read_inout %[[M3]]
// CHECK-NEXT:      %[[TMP:.+]] = sv.reg name "casez_tmp" : !hw.inout<i8>
// CHECK-NEXT:      sv.case casez %raddr : i2
// CHECK-NEXT:      case b00: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[R0]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      case b01: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[R1]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      case b10: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[R2]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[R3]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      %[[V:.+]] = sv.read_inout %[[TMP]] : !hw.inout<i8>
// CHECK-NEXT:      sv.passign %[[Q]], %[[V]] : i8
// CHECK-NEXT:    }
hw.module @RegisterFile(in %clk : i1, in %we : i1, in %waddr : i2,
                        in %wdata : i8, in %raddr : i2, out rdata : i8) {
  %mem = sv.reg name "mem" : !hw.inout<!hw.array<4xi8>>
  %q = sv.reg name "q" : !hw.inout<i8>
  sv.alwaysff(posedge %clk) {
    sv.if %we {
      %e = sv.array_index_inout %mem[%waddr] : !hw.inout<!hw.array<4xi8>>, i2
      sv.passign %e, %wdata : i8
    }
  }
  sv.alwaysff(posedge %clk) {
    %r = sv.array_index_inout %mem[%raddr] : !hw.inout<!hw.array<4xi8>>, i2
    %v = sv.read_inout %r : !hw.inout<i8>
    sv.passign %q, %v : i8
  }
  %o = sv.read_inout %q : !hw.inout<i8>
  hw.output %o : i8
}

// Blocking writes, in every kind of procedural block and inside a case: the
// statement order stays, so the read after the write sees it. Three elements
// under a 2-bit index: index 3 has no item of its own, only the empty
// default, and writes nothing.
// CHECK-LABEL: hw.module @Blocking
// CHECK-COUNT-3: sv.reg name "mem" : !hw.inout<i8>
// CHECK:         sv.always posedge %clk {
// CHECK-NEXT:      sv.case %i : i2
// CHECK-NEXT:      case b00: {
// CHECK-NEXT:        sv.bpassign %mem, %x : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      case b01: {
// CHECK-NEXT:        sv.bpassign %mem_0, %x : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      case b10: {
// CHECK-NEXT:        sv.bpassign %mem_1, %x : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.read_inout %mem :
// CHECK:           sv.case casez %i : i2
// CHECK:           sv.passign %q
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      sv.case %s : i1
// CHECK-NEXT:      case b1: {
// CHECK-NEXT:        sv.case %i : i2
// CHECK:             sv.bpassign %mem_1, %y : i8
// CHECK-NEXT:        }
// CHECK-NEXT:        default: {
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.case %i : i2
// CHECK:           sv.bpassign %mem_1, %x : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:      }
// CHECK-NEXT:    }
hw.module @Blocking(in %clk : i1, in %x : i8, in %y : i8, in %i : i2,
                    in %s : i1, out o : i8) {
  %mem = sv.reg name "mem" : !hw.inout<!hw.array<3xi8>>
  %q = sv.reg name "q" : !hw.inout<i8>
  sv.always posedge %clk {
    %e = sv.array_index_inout %mem[%i] : !hw.inout<!hw.array<3xi8>>, i2
    sv.bpassign %e, %x : i8
    %r = sv.array_index_inout %mem[%i] : !hw.inout<!hw.array<3xi8>>, i2
    %v = sv.read_inout %r : !hw.inout<i8>
    sv.passign %q, %v : i8
  }
  sv.alwayscomb {
    sv.case %s : i1
    case b1: {
      %e = sv.array_index_inout %mem[%i] : !hw.inout<!hw.array<3xi8>>, i2
      sv.bpassign %e, %y : i8
    }
    default: {
    }
  }
  sv.initial {
    %e = sv.array_index_inout %mem[%i] : !hw.inout<!hw.array<3xi8>>, i2
    sv.bpassign %e, %x : i8
  }
  %o = sv.read_inout %q : !hw.inout<i8>
  hw.output %o : i8
}

// One element under a 0-bit index: the write needs no case.
// CHECK-LABEL: hw.module @OneElement
// CHECK-NEXT:    %[[M:.+]] = sv.reg name "m" : !hw.inout<i8>
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      sv.passign %[[M]], %x : i8
// CHECK-NEXT:    }
hw.module @OneElement(in %clk : i1, in %x : i8, in %i : i0) {
  %m = sv.reg name "m" : !hw.inout<!hw.array<1xi8>>
  sv.always posedge %clk {
    %e = sv.array_index_inout %m[%i] : !hw.inout<!hw.array<1xi8>>, i0
    sv.passign %e, %x : i8
  }
  hw.output
}

// Whole reads and writes, element by element: a read is the array of the
// element reads, whose constant-index reads go straight to them; a blocking
// write and a continuous one write each element from the same index of the
// source. A register's initial value is split alike.
// CHECK-LABEL: hw.module @Whole
// CHECK-NEXT:    %[[M0:.+]] = sv.reg name "mem" init %y : !hw.inout<i8>
// CHECK-NEXT:    %[[M1:.+]] = sv.reg name "mem" init %x : !hw.inout<i8>
// CHECK-NEXT:    %[[W0:.+]] = sv.wire name "w" : !hw.inout<i8>
// CHECK-NEXT:    %[[W1:.+]] = sv.wire name "w" : !hw.inout<i8>
// CHECK-NEXT:    %[[R1:.+]] = sv.read_inout %[[M1]]
// CHECK-NEXT:    %[[R0:.+]] = sv.read_inout %[[M0]]
// CHECK-NEXT:    sv.assign %[[W0]], %[[R0]] : i8
// CHECK-NEXT:    sv.assign %[[W1]], %[[R1]] : i8
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.bpassign %[[M0]], %y : i8
// CHECK-NEXT:      sv.bpassign %[[M1]], %x : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[O:.+]] = sv.read_inout %[[W1]]
// CHECK:         hw.output %[[O]] : i8
hw.module @Whole(in %x : i8, in %y : i8, out o : i8) {
  %v = hw.array_create %x, %y : i8
  %mem = sv.reg name "mem" init %v : !hw.inout<!hw.array<2xi8>>
  %w = sv.wire name "w" : !hw.inout<!hw.array<2xi8>>
  %r = sv.read_inout %mem : !hw.inout<!hw.array<2xi8>>
  sv.assign %w, %r : !hw.array<2xi8>
  sv.initial {
    sv.bpassign %mem, %v : !hw.array<2xi8>
  }
  %rw = sv.read_inout %w : !hw.inout<!hw.array<2xi8>>
  %c1 = hw.constant true
  %o = hw.array_get %rw[%c1] : !hw.array<2xi8>, i1
  hw.output %o : i8
}

// A continuous assignment through a dynamic index drives the selected
// element's net and leaves the others undriven (unknown).
// CHECK-LABEL: hw.module @Continuous
// CHECK-DAG:     %[[T:.+]] = hw.constant true
// CHECK-DAG:     %[[F:.+]] = hw.constant false
// CHECK:         %[[W0:.+]] = sv.wire name "w" : !hw.inout<i8>
// CHECK-NEXT:    %[[W1:.+]] = sv.wire name "w" : !hw.inout<i8>
// CHECK-NEXT:    %[[X:.+]] = sv.constantX : i8
// CHECK-NEXT:    %[[S0:.+]] = comb.icmp eq %i, %[[F]] : i1
// CHECK-NEXT:    %[[V0:.+]] = comb.mux %[[S0]], %x, %[[X]] : i8
// CHECK-NEXT:    sv.assign %[[W0]], %[[V0]] : i8
// CHECK-NEXT:    %[[S1:.+]] = comb.icmp eq %i, %[[T]] : i1
// CHECK-NEXT:    %[[V1:.+]] = comb.mux %[[S1]], %x, %[[X]] : i8
// CHECK-NEXT:    sv.assign %[[W1]], %[[V1]] : i8
// CHECK-NEXT:    %[[O:.+]] = sv.read_inout %[[W0]]
// CHECK-NEXT:    hw.output %[[O]] : i8
hw.module @Continuous(in %x : i8, in %i : i1, out o : i8) {
  %w = sv.wire name "w" : !hw.inout<!hw.array<2xi8>>
  %e = sv.array_index_inout %w[%i] : !hw.inout<!hw.array<2xi8>>, i1
  sv.assign %e, %x : i8
  %c0 = hw.constant false
  %f = sv.array_index_inout %w[%c0] : !hw.inout<!hw.array<2xi8>>, i1
  %o = sv.read_inout %f : !hw.inout<i8>
  hw.output %o : i8
}

// An array of arrays behind an alias: written at [i][j] by nested cases,
// read at [j][i] by a casez over the rows' casez; only the four innermost
// registers are left. Element (a, b) is register 2a + b.
// CHECK-LABEL: hw.module @Nested
// CHECK-NEXT:    %[[R00:.+]] = sv.reg name "r" : !hw.inout<i4>
// CHECK-NEXT:    %[[R01:.+]] = sv.reg name "r" : !hw.inout<i4>
// CHECK-NEXT:    %[[R10:.+]] = sv.reg name "r" : !hw.inout<i4>
// CHECK-NEXT:    %[[R11:.+]] = sv.reg name "r" : !hw.inout<i4>
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.case %i : i1
// CHECK-NEXT:      case b0: {
// CHECK-NEXT:        sv.case %j : i1
// CHECK-NEXT:        case b0: {
// CHECK-NEXT:          sv.passign %[[R00]], %x : i4
// CHECK-NEXT:        }
// CHECK-NEXT:        case b1: {
// CHECK-NEXT:          sv.passign %[[R01]], %x : i4
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:      case b1: {
// CHECK-NEXT:        sv.case %j : i1
// CHECK-NEXT:        case b0: {
// CHECK-NEXT:          sv.passign %[[R10]], %x : i4
// CHECK-NEXT:        }
// CHECK-NEXT:        case b1: {
// CHECK-NEXT:          sv.passign %[[R11]], %x : i4
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK:         %[[ROW0:.+]] = sv.reg name "casez_tmp" : !hw.inout<i4>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      sv.case casez %i : i1
// CHECK-NEXT:      case b0: {
// CHECK-NEXT:        sv.bpassign %[[ROW0]], %{{.+}} : i4
// CHECK:           default: {
// CHECK-NEXT:        sv.bpassign %[[ROW0]], %{{.+}} : i4
// CHECK:         %[[ROW1:.+]] = sv.reg name "casez_tmp" : !hw.inout<i4>
// CHECK:         %[[TMP:.+]] = sv.reg name "casez_tmp" : !hw.inout<i4>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      sv.case casez %j : i1
// CHECK:           sv.bpassign %[[TMP]], %{{.+}} : i4
// CHECK:           sv.bpassign %[[TMP]], %{{.+}} : i4
// CHECK:         %[[O:.+]] = sv.read_inout %[[TMP]]
// CHECK-NEXT:    hw.output %[[O]] : i4
hw.module @Nested(in %clk : i1, in %x : i4, in %i : i1, in %j : i1,
                  out o : i4) {
  %r = sv.reg name "r" : !hw.inout<!hw.typealias<@ns::@grid, !hw.array<2x!hw.array<2xi4>>>>
  sv.alwaysff(posedge %clk) {
    %e = sv.array_index_inout %r[%i] : !hw.inout<!hw.typealias<@ns::@grid, !hw.array<2x!hw.array<2xi4>>>>, i1
    %f = sv.array_index_inout %e[%j] : !hw.inout<!hw.array<2xi4>>, i1
    sv.passign %f, %x : i4
  }
  %g = sv.array_index_inout %r[%j] : !hw.inout<!hw.typealias<@ns::@grid, !hw.array<2x!hw.array<2xi4>>>>, i1
  %h = sv.array_index_inout %g[%i] : !hw.inout<!hw.array<2xi4>>, i1
  %o = sv.read_inout %h : !hw.inout<i4>
  hw.output %o : i4
}

// A whole row written and read: the row's registers take it element by
// element, the read row is built from their reads.
// CHECK-LABEL: hw.module @Rows
// CHECK-NEXT:    %[[R00:.+]] = sv.reg name "r" : !hw.inout<i4>
// CHECK-NEXT:    %[[R01:.+]] = sv.reg name "r" : !hw.inout<i4>
// CHECK-NEXT:    sv.reg name "r" : !hw.inout<i4>
// CHECK-NEXT:    sv.reg name "r" : !hw.inout<i4>
// CHECK-NEXT:    sv.alwaysff(posedge %clk) {
// CHECK-NEXT:      sv.passign %[[R00]], %x : i4
// CHECK-NEXT:      sv.passign %[[R01]], %x : i4
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[V1:.+]] = sv.read_inout %[[R01]]
// CHECK-NEXT:    %[[V0:.+]] = sv.read_inout %[[R00]]
// CHECK-NEXT:    %[[TMP:.+]] = sv.reg name "casez_tmp" : !hw.inout<i4>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      sv.case casez %i : i1
// CHECK-NEXT:      case b0: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[V0]] : i4
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[V1]] : i4
hw.module @Rows(in %clk : i1, in %x : i4, in %i : i1, out o : i4) {
  %r = sv.reg name "r" : !hw.inout<!hw.array<2x!hw.array<2xi4>>>
  %row = hw.array_create %x, %x : i4
  %c0 = hw.constant false
  %r0 = sv.array_index_inout %r[%c0] : !hw.inout<!hw.array<2x!hw.array<2xi4>>>, i1
  sv.alwaysff(posedge %clk) {
    sv.passign %r0, %row : !hw.array<2xi4>
  }
  %v = sv.read_inout %r0 : !hw.inout<!hw.array<2xi4>>
  %e = hw.array_get %v[%i] : !hw.array<2xi4>, i1
  hw.output %e : i4
}

// Aliased storage read whole by element reads, and an alias-typed element
// type: the element registers keep the element's alias.
// CHECK-LABEL: hw.module @Aliases
// CHECK-COUNT-2: sv.wire name "w" : !hw.inout<!hw.typealias<@ns::@byte, i8>>
// CHECK-NOT:     sv.wire
// CHECK:         hw.output
hw.module @Aliases(in %x : !hw.typealias<@ns::@byte, i8>, in %i : i1,
                   out o : !hw.typealias<@ns::@byte, i8>) {
  %w = sv.wire name "w" : !hw.inout<!hw.typealias<@ns::@pair, !hw.array<2x!hw.typealias<@ns::@byte, i8>>>>
  %c0 = hw.constant false
  %c1 = hw.constant true
  %e0 = sv.array_index_inout %w[%c0] : !hw.inout<!hw.typealias<@ns::@pair, !hw.array<2x!hw.typealias<@ns::@byte, i8>>>>, i1
  %e1 = sv.array_index_inout %w[%c1] : !hw.inout<!hw.typealias<@ns::@pair, !hw.array<2x!hw.typealias<@ns::@byte, i8>>>>, i1
  sv.assign %e0, %x : !hw.typealias<@ns::@byte, i8>
  sv.assign %e1, %x : !hw.typealias<@ns::@byte, i8>
  %v = sv.read_inout %w : !hw.inout<!hw.typealias<@ns::@pair, !hw.array<2x!hw.typealias<@ns::@byte, i8>>>>
  %o = hw.array_get %v[%i] : !hw.typealias<@ns::@pair, !hw.array<2x!hw.typealias<@ns::@byte, i8>>>, i1
  hw.output %o : !hw.typealias<@ns::@byte, i8>
}

// Slices: at a constant low index each element is forwarded, past the end it
// is unknown; at a dynamic one each element read is a casez on the low index,
// unknown where the slice would run past the end.
// CHECK-LABEL: hw.module @Slices
// CHECK:         %[[TMP:.+]] = sv.reg name "casez_tmp" : !hw.inout<i8>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      %[[X:.+]] = sv.constantX : i8
// CHECK-NEXT:      sv.case casez %lo : i2
// CHECK-NEXT:      case b00: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %b : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      case b01: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %a : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      case b10: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %{{.+}} : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:        sv.bpassign %[[TMP]], %[[X]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[S:.+]] = sv.read_inout %[[TMP]]
// CHECK:         %[[PAST:.+]] = sv.constantX : i8
// CHECK:         hw.output %[[S]], %a, %[[PAST]] : i8, i8, i8
hw.module @Slices(in %a : i8, in %b : i8, in %c : i8, in %lo : i2,
                  out o : i8, out p : i8, out q : i8) {
  %arr = hw.array_create %a, %b, %c : i8
  %s = hw.array_slice %arr[%lo] : (!hw.array<3xi8>) -> !hw.array<2xi8>
  %c2 = hw.constant 2 : i2
  %t = hw.array_slice %arr[%c2] : (!hw.array<3xi8>) -> !hw.array<2xi8>
  %true = hw.constant true
  %false = hw.constant false
  %0 = hw.array_get %s[%true] : !hw.array<2xi8>, i1
  %1 = hw.array_get %t[%false] : !hw.array<2xi8>, i1
  %2 = hw.array_get %t[%true] : !hw.array<2xi8>, i1
  hw.output %0, %1, %2 : i8, i8, i8
}

// A dynamic lookup into an array of arrays: the selected row is a temporary
// register of the row type, taken apart in its turn into one per element,
// both assigned in the row's casez.
// CHECK-LABEL: hw.module @LookupOfRows
// CHECK-NEXT:    %[[T0:.+]] = sv.reg name "casez_tmp" : !hw.inout<i4>
// CHECK-NEXT:    %[[T1:.+]] = sv.reg name "casez_tmp" : !hw.inout<i4>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      sv.case casez %i : i1
// CHECK-NEXT:      case b0: {
// CHECK-NEXT:        sv.bpassign %[[T0]], %b : i4
// CHECK-NEXT:        sv.bpassign %[[T1]], %a : i4
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:        sv.bpassign %[[T0]], %a : i4
// CHECK-NEXT:        sv.bpassign %[[T1]], %b : i4
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[E1:.+]] = sv.read_inout %[[T1]]
// CHECK-NEXT:    %[[E0:.+]] = sv.read_inout %[[T0]]
// CHECK-NEXT:    %[[T:.+]] = sv.reg name "casez_tmp" : !hw.inout<i4>
// CHECK-NEXT:    sv.alwayscomb {
// CHECK-NEXT:      sv.case casez %j : i1
// CHECK-NEXT:      case b0: {
// CHECK-NEXT:        sv.bpassign %[[T]], %[[E0]] : i4
// CHECK-NEXT:      }
// CHECK-NEXT:      default: {
// CHECK-NEXT:        sv.bpassign %[[T]], %[[E1]] : i4
hw.module @LookupOfRows(in %a : i4, in %b : i4, in %i : i1, in %j : i1,
                        out o : i4) {
  %r0 = hw.array_create %a, %b : i4
  %r1 = hw.array_create %b, %a : i4
  %rows = hw.array_create %r1, %r0 : !hw.array<2xi4>
  %row = hw.array_get %rows[%i] : !hw.array<2x!hw.array<2xi4>>, i1
  %e = hw.array_get %row[%j] : !hw.array<2xi4>, i1
  hw.output %e : i4
}
}
