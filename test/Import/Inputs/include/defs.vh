`define ONE 1
