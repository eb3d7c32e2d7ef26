"""The readable-text rewrites of the proof, each on a two-line input: the
construct Yosys 0.23's reader rejects or misreads becomes its plain
equivalent, on the same lines, and the rest of the text is left alone."""

import unittest

from svtverify.prove.readable import readable_text, sized_indices


class ReadableTextTest(unittest.TestCase):
    def check(self, text, expected):
        rewritten = readable_text(text)
        self.assertEqual(rewritten, expected)
        self.assertEqual(rewritten.count("\n"), text.count("\n"))

    def test_clocked_assertion_moves_into_an_always_block(self):
        self.check(
            "  chk1: assert property (@(posedge clk) a == b);\n  x = 1;",
            "  always @(posedge clk) chk1: assert property (a == b);\n  x = 1;",
        )

    def test_negedge_cover_without_label(self):
        self.check(
            "  cover property (@(negedge c) q);\n  y = 0;",
            "  always @(negedge c) cover property (q);\n  y = 0;",
        )

    def test_assertion_with_a_location_comment_keeps_it(self):
        self.check(
            "  a1: assume property (@(posedge clk) p); // d.mlir:3:5\n  x = 1;",
            "  always @(posedge clk) a1: assume property (p); // d.mlir:3:5\n"
            "  x = 1;",
        )

    def test_wrapped_assertion_is_joined_onto_its_first_line(self):
        self.check(
            "  assert property (@(posedge clk) a\n    || b\n    || c); // d:1:1\n"
            "  x = 1;",
            "  always @(posedge clk) assert property (a || b || c); // d:1:1\n"
            "\n\n  x = 1;",
        )

    def test_struct_net_becomes_a_variable(self):
        self.check(
            "  wire struct packed {logic [1:0] a; logic b;} s;\n  assign s = t;",
            "  struct packed {logic [1:0] a; logic b;} s;\n  assign s = t;",
        )

    def test_packed_array_constant_select_becomes_a_part_select(self):
        # Element k of a [1:0][3:0] array is bits 4k and up of the vector.
        self.check(
            "module m(output [3:0] y);\n  wire [1:0][3:0] a;\n"
            "  assign y = a[1];\nendmodule\n",
            "module m(output [3:0] y);\n  wire [7:0] a;\n"
            "  assign y = a[4 +: 4];\nendmodule\n",
        )

    def test_packed_array_dynamic_select_reads_x_past_the_end(self):
        # A two-bit index reaches elements 2 and 3, which do not exist.
        self.check(
            "module m(input [1:0] i, output [3:0] y);\n  wire [1:0][3:0] a;\n"
            "  assign y = a[i];\nendmodule\n",
            "module m(input [1:0] i, output [3:0] y);\n  wire [7:0] a;\n"
            "  assign y = ({i} == 0 ? a[0 +: 4] : {i} == 1 ? a[4 +: 4] : 4'bx);"
            "\nendmodule\n",
        )

    def test_dynamic_element_write_after_a_location_comment(self):
        self.check(
            "module m(input [1:0] i);\n  logic [1:0][3:0] a;\n"
            "  always @* begin // d:1:1\n    a[i] = 4'h0; // d:2:1\n"
            "    a[i] = 4'h1;\n  end\nendmodule\n",
            "module m(input [1:0] i);\n  logic [7:0] a;\n"
            "  always @* begin // d:1:1\n    a[{i}*4 +: 4] = 4'h0; // d:2:1\n"
            "    a[{i}*4 +: 4] = 4'h1;\n  end\nendmodule\n",
        )

    def test_casez_selector_goes_through_a_zero_wire(self):
        self.check(
            "module m(input [1:0] s);\n  casez (s)\nendmodule\n",
            "module m(input [1:0] s); wire signed formal_zero_ = 1'b0;\n"
            "  casez (formal_zero_ ^ (s))\nendmodule\n",
        )

    def test_packed_array_write_after_a_case_label(self):
        # The statement of a case item writes the element; it is no read.
        self.check(
            "module m(input [1:0] i);\n  logic [1:0][3:0] a;\n"
            "      2'b0?, 3: a[i] <= 4'h1;\nendmodule\n",
            "module m(input [1:0] i);\n  logic [7:0] a;\n"
            "      2'b0?, 3: a[{i}*4 +: 4] <= 4'h1;\nendmodule\n",
        )

    def test_plain_text_is_left_alone(self):
        text = "module m(input a, output y);\n  assign y = a;\nendmodule\n"
        self.check(text, text)


class SizedIndicesTest(unittest.TestCase):
    """Yosys 0.55 widens an index expression of a multi-dimensional packed
    array before evaluating it; inside a concatenation it keeps its width."""

    def test_expression_indices_go_into_a_concatenation(self):
        text = (
            "module m(input [1:0] i, input [1:0][1:0][2:0] c, output [2:0] y);\n"
            "  assign y = c[~i[0]][i[1] + 1'd1] ^ c[i][1] ^ c[0][i][i - 1 +: 2];\n"
            "endmodule\n"
        )
        self.assertEqual(
            sized_indices(text),
            text.replace("[~i[0]][i[1] + 1'd1]", "[{~i[0]}][{i[1] + 1'd1}]").replace(
                "c[0][i][i - 1 +: 2]", "c[0][i][{i - 1 }+: 2]"
            ),
        )

    def test_signed_index_is_refused_and_vectors_left_alone(self):
        self.assertIsNone(
            sized_indices(
                "module m(input [1:0][3:0] a, input [1:0] i, output [3:0] y);\n"
                "  assign y = a[$signed(i)];\nendmodule\n"
            )
        )
        text = "module m(input [3:0] v, input [1:0] i, output y);\n"
        text += "  assign y = v[~i];\nendmodule\n"
        self.assertEqual(sized_indices(text), text)


if __name__ == "__main__":
    unittest.main()
