// RUN: svt-opt %s -split-input-file --pass-pipeline='builtin.module(sv-mask-non-synthesizable)' | FileCheck %s

// Default options, no declaration of SYNTHESIS: the assertion moves into the
// else branch of its own sv.ifdef, and the declaration becomes the first
// operation of the design.
// CHECK-LABEL: module {
// CHECK-NEXT:    sv.macro.decl @SYNTHESIS ("SYNTHESIS")
// CHECK-NEXT:    hw.module @Default(in %clk : i1, in %p : i1) {
// CHECK-NEXT:      %[[C:.+]] = hw.constant
// CHECK-NEXT:      sv.ifdef @SYNTHESIS {
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.assert.concurrent posedge %clk, %p : i1
// CHECK-NEXT:      }
// CHECK-NEXT:      hw.output
// CHECK-NEXT:    }
// CHECK-NEXT:  }
module {
  hw.module @Default(in %clk : i1, in %p : i1) {
    %c = hw.constant 1 : i1
    sv.assert.concurrent posedge %clk, %p : i1
    hw.output
  }
}

// -----

// A declaration whose Verilog name is SYNTHESIS is reused under its own
// symbol name; a declaration named SYNTHESIS in Verilog only by its symbol
// would have matched too, but this one is called otherwise.
// CHECK-LABEL: module {
// CHECK-NEXT:    sv.macro.decl @Other{{ *$}}
// CHECK-NEXT:    sv.macro.decl @SynthMacro ("SYNTHESIS")
// CHECK-NEXT:    hw.module @Reuse(
// CHECK-NEXT:      sv.ifdef @SynthMacro {
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.cover.concurrent
// CHECK-NEXT:      }
// CHECK-NOT:     sv.macro.decl
module {
  sv.macro.decl @Other
  sv.macro.decl @SynthMacro ("SYNTHESIS")
  hw.module @Reuse(in %clk : i1, in %p : i1) {
    sv.cover.concurrent posedge %clk, %p : i1
    hw.output
  }
}

// -----

// The symbol SYNTHESIS is taken by a module, and the declaration with symbol
// name SYNTHESIS_0 is named so in Verilog: neither matches. The new
// declaration gets the next free symbol and the Verilog name SYNTHESIS.
// CHECK-LABEL: module {
// CHECK-NEXT:    sv.macro.decl @SYNTHESIS_1 ("SYNTHESIS")
// CHECK-NEXT:    sv.macro.decl @SYNTHESIS_0 ("OTHER")
// CHECK-NEXT:    hw.module @SYNTHESIS(
// CHECK-NEXT:      sv.ifdef @SYNTHESIS_1 {
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.assume.concurrent
// CHECK-NEXT:      }
module {
  sv.macro.decl @SYNTHESIS_0 ("OTHER")
  hw.module @SYNTHESIS(in %clk : i1, in %p : i1) {
    sv.assume.concurrent posedge %clk, %p : i1
    hw.output
  }
}

// -----

// A single taken symbol gives SYNTHESIS_0.
// CHECK-LABEL: module {
// CHECK-NEXT:    sv.macro.decl @SYNTHESIS_0 ("SYNTHESIS")
// CHECK-NEXT:    hw.module @SYNTHESIS(
// CHECK-NEXT:      sv.ifdef @SYNTHESIS_0 {
module {
  hw.module @SYNTHESIS(in %clk : i1, in %p : i1) {
    sv.assume.concurrent posedge %clk, %p : i1
    hw.output
  }
}

// -----

// Nothing to mask in module bodies (an output file and an external module
// are not module bodies): the design is unchanged and no declaration is
// added.
// CHECK-LABEL: module {
// CHECK-NEXT:    emit.file "clean.sv" {
// CHECK-NEXT:      %[[X:.+]] = sv.constantX : i1
// CHECK-NEXT:      sv.assert.concurrent posedge %[[X]], %[[X]] : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.module.extern @Ext(in a : i1)
// CHECK-NEXT:    hw.module @Clean(
// CHECK-NEXT:      sv.always posedge %clk {
// CHECK-NEXT:      }
// CHECK-NEXT:      hw.output
// CHECK-NEXT:    }
// CHECK-NEXT:  }
module {
  emit.file "clean.sv" {
    %x = sv.constantX : i1
    sv.assert.concurrent posedge %x, %x : i1
  }
  hw.module.extern @Ext(in a : i1)
  hw.module @Clean(in %clk : i1) {
    sv.always posedge %clk {
    }
    hw.output
  }
}

// -----

// Procedural regions get sv.ifdef.procedural, graph regions sv.ifdef; each
// statement gets its own block, also when two follow each other.
// CHECK-LABEL: module {
// CHECK-NEXT:    sv.macro.decl @SYNTHESIS ("SYNTHESIS")
// CHECK-LABEL:   hw.module @Regions(
// CHECK-NEXT:      sv.always posedge %clk {
// CHECK-NEXT:        sv.ifdef.procedural @SYNTHESIS {
// CHECK-NEXT:        } else {
// CHECK-NEXT:          sv.assert_property %p on posedge %clk : i1
// CHECK-NEXT:        }
// CHECK-NEXT:        sv.if %p {
// CHECK-NEXT:          sv.ifdef.procedural @SYNTHESIS {
// CHECK-NEXT:          } else {
// CHECK-NEXT:            sv.cover_property %p : i1
// CHECK-NEXT:          }
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.initial {
// CHECK-NEXT:        sv.ifdef.procedural @SYNTHESIS {
// CHECK-NEXT:        } else {
// CHECK-NEXT:          sv.assume_property %p : i1
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.ifdef @SYNTHESIS {
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.assert_property %p enable %en : i1
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.ifdef @SYNTHESIS {
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.cover_property %p on posedge %clk : i1
// CHECK-NEXT:      }
// CHECK-NEXT:      hw.output
module {
  hw.module @Regions(in %clk : i1, in %p : i1, in %en : i1) {
    sv.always posedge %clk {
      sv.assert_property %p on posedge %clk : i1
      sv.if %p {
        sv.cover_property %p : i1
      }
    }
    sv.initial {
      sv.assume_property %p : i1
    }
    sv.assert_property %p enable %en : i1
    sv.cover_property %p on posedge %clk : i1
    hw.output
  }
}

// -----

// The else branch of a block on the macro is already hidden and left alone,
// at every depth; its then branch and blocks on other macros are visited.
// CHECK-LABEL: module {
// CHECK-NEXT:    sv.macro.decl @SYNTHESIS{{ *$}}
// CHECK-NEXT:    sv.macro.decl @FOO{{ *$}}
// CHECK-NEXT:    hw.module @Branches(
// CHECK-NEXT:      sv.ifdef @SYNTHESIS {
// CHECK-NEXT:        sv.ifdef @SYNTHESIS {
// CHECK-NEXT:        } else {
// CHECK-NEXT:          sv.assert.concurrent posedge %clk, %p : i1
// CHECK-NEXT:        }
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.assume.concurrent posedge %clk, %p : i1
// CHECK-NEXT:        sv.always posedge %clk {
// CHECK-NEXT:          sv.assert_property %p : i1
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.ifdef @FOO {
// CHECK-NEXT:        sv.ifdef @SYNTHESIS {
// CHECK-NEXT:        } else {
// CHECK-NEXT:          sv.cover.concurrent posedge %clk, %p : i1
// CHECK-NEXT:        }
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.ifdef @SYNTHESIS {
// CHECK-NEXT:        } else {
// CHECK-NEXT:          sv.assume.concurrent posedge %clk, %p : i1
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.always posedge %clk {
// CHECK-NEXT:        sv.ifdef.procedural @SYNTHESIS {
// CHECK-NEXT:          sv.ifdef.procedural @SYNTHESIS {
// CHECK-NEXT:          } else {
// CHECK-NEXT:            sv.cover_property %p : i1
// CHECK-NEXT:          }
// CHECK-NEXT:        } else {
// CHECK-NEXT:          sv.assume_property %p : i1
// CHECK-NEXT:        }
// CHECK-NEXT:      }
// CHECK-NEXT:      hw.output
module {
  sv.macro.decl @SYNTHESIS
  sv.macro.decl @FOO
  hw.module @Branches(in %clk : i1, in %p : i1) {
    sv.ifdef @SYNTHESIS {
      sv.assert.concurrent posedge %clk, %p : i1
    } else {
      sv.assume.concurrent posedge %clk, %p : i1
      sv.always posedge %clk {
        sv.assert_property %p : i1
      }
    }
    sv.ifdef @FOO {
      sv.cover.concurrent posedge %clk, %p : i1
    } else {
      sv.assume.concurrent posedge %clk, %p : i1
    }
    sv.always posedge %clk {
      sv.ifdef.procedural @SYNTHESIS {
        sv.cover_property %p : i1
      } else {
        sv.assume_property %p : i1
      }
    }
    hw.output
  }
}

// -----

// Only the bodies of top-level hw.modules are visited: a module nested in
// another builtin.module and an output file keep their statements as they
// are. The one masked statement brings the declaration.
// CHECK-LABEL: module {
// CHECK-NEXT:    sv.macro.decl @SYNTHESIS ("SYNTHESIS")
// CHECK-NEXT:    module @Nested {
// CHECK-NEXT:      hw.module @Inner(in %clk : i1, in %p : i1) {
// CHECK-NEXT:        sv.assert.concurrent posedge %clk, %p : i1
// CHECK-NEXT:        hw.output
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK-NEXT:    emit.file "out.sv" {
// CHECK-NEXT:      %[[X:.+]] = sv.constantX : i1
// CHECK-NEXT:      sv.cover.concurrent posedge %[[X]], %[[X]] : i1
// CHECK-NEXT:    }
// CHECK-NEXT:    hw.module @Outer(
// CHECK-NEXT:      sv.ifdef @SYNTHESIS {
// CHECK-NEXT:      } else {
// CHECK-NEXT:        sv.cover.concurrent posedge %clk, %p : i1
// CHECK-NEXT:      }
module {
  module @Nested {
    hw.module @Inner(in %clk : i1, in %p : i1) {
      sv.assert.concurrent posedge %clk, %p : i1
      hw.output
    }
  }
  emit.file "out.sv" {
    %x = sv.constantX : i1
    sv.cover.concurrent posedge %x, %x : i1
  }
  hw.module @Outer(in %clk : i1, in %p : i1) {
    sv.cover.concurrent posedge %clk, %p : i1
    hw.output
  }
}
