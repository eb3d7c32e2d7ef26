// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(hw.module(prettify-verilog))' | FileCheck %s

// A constant used in the body and in two always blocks: each block gets one
// clone at its front however often it uses the constant; the use in the body
// keeps the constant itself. Clones of several sources keep their sources'
// order.
// CHECK-LABEL: hw.module @ClonePerBlock
// CHECK-NEXT:    %[[C:.+]] = hw.constant 5 : i8
// CHECK-NEXT:    %[[W:.+]] = sv.wire
// CHECK-NEXT:    sv.assign %[[W]], %[[C]] : i8
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[C1:.+]] = hw.constant 5 : i8
// CHECK-NEXT:      %[[D1:.+]] = hw.constant 7 : i8
// CHECK-NEXT:      sv.passign %r, %[[C1]] : i8
// CHECK-NEXT:      sv.passign %r, %[[D1]] : i8
// CHECK-NEXT:      sv.passign %r, %[[C1]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.always negedge %clk {
// CHECK-NEXT:      %[[C2:.+]] = hw.constant 5 : i8
// CHECK-NEXT:      sv.passign %r, %[[C2]] : i8
// CHECK-NEXT:      sv.passign %r, %[[C2]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @ClonePerBlock(in %clk : i1, inout %r : i8) {
  %c = hw.constant 5 : i8
  %d = hw.constant 7 : i8
  %w = sv.wire : !hw.inout<i8>
  sv.assign %w, %c : i8
  sv.always posedge %clk {
    sv.passign %r, %c : i8
    sv.passign %r, %d : i8
    sv.passign %r, %c : i8
  }
  sv.always negedge %clk {
    sv.passign %r, %c : i8
    sv.passign %r, %c : i8
  }
}

// -----

// A constant used only in an if's then-block is cloned there and erased; so
// are parameter values and inout accessors, each clone in its own block.
// CHECK-LABEL: hw.module @CloneAndErase
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[V:.+]] = sv.read_inout %r
// CHECK-NEXT:      sv.if %c {
// CHECK-NEXT:        %[[K:.+]] = hw.constant 1 : i8
// CHECK-NEXT:        %[[P:.+]] = hw.param.value "W" : i8
// CHECK-NEXT:        sv.passign %r, %[[K]] : i8
// CHECK-NEXT:        sv.passign %r, %[[P]] : i8
// CHECK-NEXT:      } else {
// CHECK-NEXT:        %[[E:.+]] = sv.indexed_part_select_inout %r[%lo : 2]
// CHECK-NEXT:        %[[T:.+]] = hw.constant -2 : i2
// CHECK-NEXT:        sv.passign %[[E]], %[[T]] : i2
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.passign %r, %[[V]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @CloneAndErase<W: i8>(in %clk : i1, in %c : i1, in %lo : i3, inout %r : i8) {
  %k = hw.constant 1 : i8
  %p = hw.param.value "W" : i8
  %e = sv.indexed_part_select_inout %r[%lo : 2] : !hw.inout<i8>, i3
  %v = sv.read_inout %r : !hw.inout<i8>
  %two = hw.constant 2 : i2
  sv.always posedge %clk {
    sv.if %c {
      sv.passign %r, %k : i8
      sv.passign %r, %p : i8
    } else {
      sv.passign %e, %two : i2
    }
    sv.passign %r, %v : i8
  }
}

// -----

// Unused constants and reads are erased, as are the operations feeding them
// that lose their last use.
// CHECK-LABEL: hw.module @Unused
// CHECK-NEXT:    sv.reg : !hw.inout<i8>
// CHECK-NEXT:    sv.reg : !hw.inout<!hw.array<4xi8>>
// CHECK-NEXT:    hw.output
hw.module @Unused(in %a : i8) {
  %r = sv.reg : !hw.inout<i8>
  %c = hw.constant 3 : i8
  %v = sv.read_inout %r : !hw.inout<i8>
  %x = sv.array_index_inout %m[%c2] : !hw.inout<!hw.array<4xi8>>, i2
  %c2 = hw.constant 2 : i2
  %m = sv.reg : !hw.inout<!hw.array<4xi8>>
}

// -----

// A single user in another block: the expression moves right before it.
// CHECK-LABEL: hw.module @SinkOne
// CHECK-NEXT:    sv.ifdef @FOO {
// CHECK-NEXT:      %[[W:.+]] = sv.wire
// CHECK-NEXT:      %[[S:.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      sv.assign %[[W]], %[[S]] : i8
// CHECK-NEXT:      %[[X:.+]] = sv.constantX : i8
// CHECK-NEXT:      sv.assign %[[W]], %[[X]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
sv.macro.decl @FOO
hw.module @SinkOne(in %a : i8, in %b : i8) {
  %s = comb.add %a, %b : i8
  %x = sv.constantX : i8
  sv.ifdef @FOO {
    %w = sv.wire : !hw.inout<i8>
    sv.assign %w, %s : i8
    sv.assign %w, %x : i8
  }
}

// -----

// Several users in one nested block: the expression moves to that block's
// front. Users in the then- and else-blocks of one if: it moves to the front
// of the block holding the if, or stays when that is its own block. A user in
// its own block keeps it there.
// CHECK-LABEL: hw.module @SinkCommon
// CHECK-NEXT:    %[[XOR:.+]] = comb.xor %a, %b : i8
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[AND:.+]] = comb.and %a, %b : i8
// CHECK-NEXT:      sv.if %c {
// CHECK-NEXT:        %[[ADD:.+]] = comb.add %a, %b : i8
// CHECK-NEXT:        sv.passign %r, %[[ADD]] : i8
// CHECK-NEXT:        sv.passign %r, %[[ADD]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      %[[OR:.+]] = comb.or %a, %b : i8
// CHECK-NEXT:      sv.if %c {
// CHECK-NEXT:        sv.passign %r, %[[AND]] : i8
// CHECK-NEXT:        sv.passign %r, %[[OR]] : i8
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.if %c {
// CHECK-NEXT:          sv.passign %r, %[[AND]] : i8
// CHECK-NEXT:        }
// CHECK-NEXT:        sv.passign %r, %[[OR]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.assign %w, %[[XOR]] : i8
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      sv.passign %r, %[[XOR]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.output
hw.module @SinkCommon(in %clk : i1, in %c : i1, in %a : i8, in %b : i8,
                      inout %r : i8, inout %w : i8) {
  %add = comb.add %a, %b : i8
  %and = comb.and %a, %b : i8
  %xor = comb.xor %a, %b : i8
  sv.always posedge %clk {
    sv.if %c {
      sv.passign %r, %add : i8
      sv.passign %r, %add : i8
    }
    %or = comb.or %a, %b : i8
    sv.if %c {
      sv.passign %r, %and : i8
      sv.passign %r, %or : i8
    } else {
      sv.if %c {
        sv.passign %r, %and : i8
      }
      sv.passign %r, %or : i8
    }
  }
  sv.assign %w, %xor : i8
  sv.always posedge %clk {
    sv.passign %r, %xor : i8
  }
}

// -----

// Instances gather just before the terminator in their previous order; the
// operations between them keep theirs. Instances in nested graph blocks
// gather at the end of those blocks.
// CHECK-LABEL: hw.module @Gather
// CHECK-NEXT:    %[[W:.+]] = sv.wire name "W"
// CHECK-NEXT:    sv.ifdef @FOO {
// CHECK-NEXT:      %[[V:.+]] = sv.wire name "V"
// CHECK-NEXT:      hw.instance "C" @Leaf
// CHECK-NEXT:      hw.instance "D" @Leaf
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[Z:.+]] = sv.wire name "Z"
// CHECK-NEXT:    hw.instance "A" @Leaf
// CHECK-NEXT:    hw.instance "B" @Leaf
// CHECK-NEXT:    hw.output
sv.macro.decl @FOO
hw.module @Leaf() {}
hw.module @Gather() {
  hw.instance "A" @Leaf() -> ()
  %w = sv.wire name "W" : !hw.inout<i8>
  hw.instance "B" @Leaf() -> ()
  sv.ifdef @FOO {
    hw.instance "C" @Leaf() -> ()
    %v = sv.wire name "V" : !hw.inout<i8>
    hw.instance "D" @Leaf() -> ()
  }
  %z = sv.wire name "Z" : !hw.inout<i8>
}

// -----

// An assignment of a read of its own destination is left alone.
// CHECK-LABEL: hw.module @SelfWrite
// CHECK-NEXT:    %[[R:.+]] = sv.reg
// CHECK-NEXT:    sv.always posedge %clk {
// CHECK-NEXT:      %[[V:.+]] = sv.read_inout %[[R]]
// CHECK-NEXT:      sv.passign %[[R]], %[[V]]
// CHECK-NEXT:    }
hw.module @SelfWrite(in %clk : i1) {
  %r = sv.reg : !hw.inout<!hw.struct<a: i8>>
  sv.always posedge %clk {
    %v = sv.read_inout %r : !hw.inout<!hw.struct<a: i8>>
    sv.passign %r, %v : !hw.struct<a: i8>
  }
}
