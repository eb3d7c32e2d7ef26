// Module headers with parameters and typed ports, instances with named
// connections and parameters, procedural blocks, if/else chains, case
// statements with wildcard patterns, conditional compilation in both forms,
// assertions with clocks, enables and labels (an always_ff that holds one
// prints as always), Verilog attributes and verbatim text with its
// substitutions.
// RUN: svt-translate --export-verilog %s | FileCheck %s
// RUN: svt-translate --export-verilog %s --mlir-disable-threading | FileCheck %s

// CHECK-LABEL: // A sub module
// CHECK-NEXT: // second line
// CHECK-NEXT: module Sub #(
// CHECK-NEXT:   parameter [31:0] W = 32'd8,
// CHECK-NEXT:   parameter [3:0] N = 4'd3
// CHECK-NEXT: )(
// CHECK-NEXT:   input  logic [7:0] a,
// CHECK-NEXT:   inout  wire [3:0]  io,
// CHECK-NEXT:   output logic [7:0] y
// CHECK-NEXT: );
// CHECK-EMPTY:
// CHECK-NEXT:   assign y = a;
// CHECK-NEXT: endmodule
// CHECK-EMPTY:
// CHECK-LABEL: module Top(
// CHECK-NEXT:   input  logic       clk,
// CHECK-NEXT:   input  logic       rst,
// CHECK-NEXT:   input  logic [7:0] a,
// CHECK-NEXT:   input  logic [1:0] sel,
// CHECK-NEXT:   output logic [7:0] y,
// CHECK-NEXT:   output logic [7:0] q
// CHECK-NEXT: );
// CHECK-EMPTY:
// CHECK-NEXT:   wire [3:0] w;
// CHECK-NEXT:   wire [7:0] sub_y;
// CHECK-NEXT:   wire [7:0] ext_y;
// CHECK-NEXT:   wire [7:0] hidden_y;
// CHECK-NEXT:   logic [7:0] r = a;
// CHECK-EMPTY:
// CHECK-NEXT:   Sub #(
// CHECK-NEXT:     .W(32'd4),
// CHECK-NEXT:     .N(4'd2)
// CHECK-NEXT:   ) sub (
// CHECK-NEXT:     .a  (a),
// CHECK-NEXT:     .io (w),
// CHECK-NEXT:     .y  (sub_y)
// CHECK-NEXT:   );
// CHECK-NEXT:   ext_impl #(
// CHECK-NEXT:     .W(32'd1)
// CHECK-NEXT:   ) ext (
// CHECK-NEXT:     .a (sub_y),
// CHECK-NEXT:     .y (ext_y)
// CHECK-NEXT:   );
// CHECK-NEXT:   // hidden (ext_impl) is printed elsewhere
// CHECK-NEXT:   always @(posedge clk or negedge rst)
// CHECK-NEXT:     if (rst)
// CHECK-NEXT:       r <= a;
// CHECK-NEXT:     else if (clk)
// CHECK-NEXT:       r <= r + 8'h1;
// CHECK-NEXT:     else
// CHECK-NEXT:       r <= ext_y;
// CHECK-NEXT:   always_comb
// CHECK-NEXT:     casez (sel)
// CHECK-NEXT:       2'b00: r = a;
// CHECK-NEXT:       2'b1?:
// CHECK-NEXT:         if (clk)
// CHECK-NEXT:           r = a;
// CHECK-NEXT:       default: begin
// CHECK-NEXT:       end
// CHECK-NEXT:     endcase
// CHECK-NEXT:   (* keep, mark = "debug" *)
// CHECK-NEXT:   initial begin
// CHECK-NEXT:     `ifdef FOO
// CHECK-NEXT:       r = a;
// CHECK-NEXT:     `else  // FOO
// CHECK-NEXT:       r = 8'h1;
// CHECK-NEXT:     `endif // FOO
// CHECK-NEXT:   end
// CHECK-NEXT:   `ifndef SYNTHESIS
// CHECK-NEXT:     check: assert property (@(posedge clk) rst);
// CHECK-NEXT:     cover property (@(negedge clk) clk && rst);
// CHECK-NEXT:     always @* begin : module_level
// CHECK-NEXT:       assume (rst);
// CHECK-NEXT:     end
// CHECK-NEXT:   `endif // SYNTHESIS
// CHECK-NEXT:   always @(posedge clk) begin
// CHECK-NEXT:     begin : inside_0
// CHECK-NEXT:       assert (!clk || rst);
// CHECK-NEXT:     end
// CHECK-NEXT:     r <= a;
// CHECK-NEXT:   end
// CHECK-NEXT:   // Sub is sub, ext_impl and SYNTHESIS; {{[{][{]x[}][}]}} a
// CHECK-NEXT:   assign y = r;
// CHECK-NEXT:   assign q = hidden_y;
// CHECK-NEXT: endmodule

module {
  sv.macro.decl @SYNTHESIS
  sv.macro.decl @FOO_1["a"] ("FOO")
  hw.module.extern @Ext<W: i32>(in a : i8, out y : i8, in z : i0) attributes {verilogName = "ext_impl"}
  hw.module @Sub<W: i32 = 8, N: i4 = 3>(in %a : i8, in %z : i0, inout %io : i4, out y : i8, out e : i0) attributes {comment = "A sub module\nsecond line"} {
    %p = hw.param.value "W" : i32
    %c = sv.constantX : i0
    hw.output %a, %c : i8, i0
  }
  hw.module @Top(in %clk : i1, in %rst : i1, in %a : i8, in %sel : i2, out y : i8, out q : i8) {
    %z = hw.constant 0 : i0
    %w = sv.wire name "w" : !hw.inout<i4>
    %y, %e = hw.instance "sub" sym @sub @Sub<W: i32 = 4, N: i4 = 2>(a: %a : i8, z: %z : i0, io: %w : !hw.inout<i4>) -> (y: i8, e: i0)
    %x = hw.instance "ext" @Ext<W: i32 = 1>(a: %y : i8, z: %z : i0) -> (y: i8)
    %h = hw.instance "hidden" @Ext<W: i32 = 1>(a: %y : i8, z: %z : i0) -> (y: i8) {doNotPrint}
    %r = sv.reg name "r" init %a : !hw.inout<i8>
    %rv = sv.read_inout %r : !hw.inout<i8>
    %c1 = hw.constant 1 : i8
    sv.always posedge %clk, negedge %rst {
      sv.if %rst {
        sv.passign %r, %a : i8
      } else {
        sv.if %clk {
          %s = comb.add %rv, %c1 : i8
          sv.passign %r, %s : i8
        } else {
          sv.passign %r, %x : i8
        }
      }
    }
    sv.alwayscomb {
      sv.case casez %sel : i2
      case b00: {
        sv.bpassign %r, %a : i8
      }
      case b1z: {
        sv.if %clk {
          sv.bpassign %r, %a : i8
        }
      }
      default: {
      }
    }
    sv.initial attributes {sv.attributes = [#sv.attribute<"keep">, #sv.attribute<"mark" = "\"debug\"">]} {
      sv.ifdef.procedural @FOO_1 {
        sv.bpassign %r, %a : i8
      } else {
        sv.bpassign %r, %c1 : i8
      }
    }
    sv.ifdef @SYNTHESIS {
    } else {
      sv.assert.concurrent posedge %clk, %rst label "check" : i1
      sv.cover_property %rst on negedge %clk enable %clk : i1
      sv.assume_property %rst label "module_level" : i1
    }
    sv.alwaysff(posedge %clk) {
      sv.assert_property %rst enable %clk label "inside" : i1
      sv.passign %r, %a : i8
    }
    sv.verbatim "// {{0}} is {{1}}, {{2}} and {{3}}; {{x}} {{4}}" (%a) : i8 {symbols = [@Sub, #hw.innerNameRef<@Top::@sub>, @Ext, @SYNTHESIS]}
    hw.output %rv, %h : i8, i8
  }
}
