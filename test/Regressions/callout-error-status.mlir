// Known fault, left as designed: hw-generator-callout reports a generator
// that fails (here one killed by a signal) as an error on the generated
// module but does not fail the pass, so svt-opt prints the design and exits
// with status 0: a pipeline run by a host cannot tell from the pass manager's
// result that a module was not generated. Making the pass fail after such a
// report (while still handling the other modules) turns this test into a
// pass.
// XFAIL: *
// RUN: rm -rf %t && mkdir %t
// RUN: env TMPDIR=%t not svt-opt %s --pass-pipeline='builtin.module(hw-generator-callout{schema-name=gen generator-executable=%S/../Malformed/Inputs/segv.sh})'

hw.generator.schema @Schema, "gen", []
hw.module.generated @Gen, @Schema(in a : i1)
