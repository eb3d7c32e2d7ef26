// Every word-level cell that read_verilog and proc make, unsigned and signed,
// at mixed widths.
module comb_cells(
  input [7:0] a, input [4:0] b, input signed [7:0] sa, input signed [4:0] sb,
  input [2:0] s, input [1:0] sel, input c,
  output [9:0] add_u, output signed [9:0] add_s, output [9:0] sub_u, output signed [9:0] sub_s,
  output [11:0] mul_u, output signed [11:0] mul_s, output [7:0] div_u, output signed [7:0] div_s,
  output [7:0] mod_u, output signed [7:0] mod_s, output [9:0] neg_s, output [9:0] not_u, output signed [9:0] pos_s,
  output [7:0] and_m, output [7:0] or_m, output [7:0] xor_m, output [7:0] xnor_m,
  output [11:0] shl_u, output [11:0] shl_s, output [7:0] shr_u, output [9:0] shr_s, output [9:0] sshr_s, output [9:0] sshr_u,
  output [3:0] part, output [3:0] part_s, output [5:0] cmp, output [5:0] cmp_s, output [3:0] eqs,
  output [6:0] reduce, output [2:0] logic_o, output [7:0] casev, output [7:0] mux_o, output [15:0] shift_big,
  output [7:0] pick
);
  assign add_u = a + b;
  assign add_s = sa + sb;
  assign sub_u = b - a;
  assign sub_s = sb - sa;
  assign mul_u = a * b;
  assign mul_s = sa * sb;
  assign div_u = a / b;
  assign div_s = sa / sb;
  assign mod_u = a % b;
  assign mod_s = sa % sb;
  assign neg_s = -sa;
  assign not_u = ~b;
  assign pos_s = +sb;
  assign and_m = a & b;
  assign or_m = sa | sb;
  assign xor_m = a ^ sb;
  assign xnor_m = sa ~^ sb;
  assign shl_u = a << b;
  assign shl_s = sa <<< s;
  assign shr_u = a >> b;
  assign shr_s = sa >> s;
  assign sshr_s = sa >>> b;
  assign sshr_u = a >>> s;
  assign part = a[b +: 4];
  assign part_s = a[sb +: 4];
  assign cmp = {a < b, a <= b, a > b, a >= b, a == b, a != b};
  assign cmp_s = {sa < sb, sa <= sb, sa > sb, sa >= sb, sa == sb, sa != sb};
  assign eqs = {a === {3'b0, b}, a !== 8'h5, sa == -8'sd3, b != 5'd0};
  assign reduce = {&a, |a, ^a, ~^a, ~&b, ~|b, !a};
  assign logic_o = {a && b, a || c, !b};
  reg [7:0] r;
  always @* begin
    case (s)
      3'd0: r = a;
      3'd1: r = {b, 3'b101};
      3'd2, 3'd5: r = sa + 8'd1;
      3'd3: r = ~a;
      default: r = 8'h3c;
    endcase
  end
  assign casev = r;
  assign mux_o = c ? a : {3'b0, b};
  assign shift_big = 16'h8001 << {b, 2'b0};
  wire [7:0] table_ [0:3];
  assign table_[0] = a;
  assign table_[1] = 8'h11;
  assign table_[2] = {b, 3'd0};
  assign table_[3] = sa;
  assign pick = table_[sel];
endmodule
