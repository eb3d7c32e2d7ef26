// Flip-flops, latches and memories as proc and memory_collect leave them.
module leaf(input clk, input [3:0] d, output reg [3:0] q);
  always @(posedge clk) q <= d + 4'd1;
endmodule

module seq_cells(
  input clk, input rst, input rst_n, input en, input [3:0] d, input [2:0] wa, input [2:0] ra,
  input [7:0] wd, input [1:0] we, input set, input clr,
  output reg [3:0] q_plain, output reg [3:0] q_arst, output reg [3:0] q_arst_n,
  output reg [3:0] q_en, output reg [3:0] q_neg, output [7:0] rd, output reg [7:0] rd_sync,
  output [3:0] rom_out, output [3:0] leaf_q, output reg [3:0] q_init, output reg q_sr
);
  always @(posedge clk) q_plain <= d;
  always @(posedge clk or posedge rst) if (rst) q_arst <= 4'd5; else q_arst <= d;
  always @(posedge clk or negedge rst_n) if (!rst_n) q_arst_n <= 4'hA; else if (en) q_arst_n <= d;
  always @(posedge clk) if (en) q_en <= d ^ q_en;
  always @(negedge clk) q_neg <= q_plain;
  initial q_init = 4'd9;
  always @(posedge clk) q_init <= q_init + d;
  always @(posedge clk or posedge set or posedge clr)
    if (clr) q_sr <= 1'b0; else if (set) q_sr <= 1'b1; else q_sr <= d[0];

  reg [7:0] mem [0:5];
  always @(posedge clk) begin
    if (we[0]) mem[wa][3:0] <= wd[3:0];
    if (we[1]) mem[wa][7:4] <= wd[7:4];
  end
  assign rd = mem[ra];
  always @(posedge clk) rd_sync <= mem[ra + 3'd1];

  reg [3:0] rom [0:7];
  initial begin
    rom[0] = 4'h3; rom[1] = 4'h1; rom[2] = 4'h4; rom[3] = 4'h1;
    rom[4] = 4'h5; rom[5] = 4'h9; rom[6] = 4'h2; rom[7] = 4'h6;
  end
  assign rom_out = rom[ra];
  leaf u_leaf(.clk(clk), .d(q_plain), .q(leaf_q));
endmodule
