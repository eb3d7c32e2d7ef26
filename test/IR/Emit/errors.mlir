// The emit.file verifier rejects malformed output files.
// RUN: svt-opt %s -split-input-file -verify-diagnostics

hw.module @Top() {
  // expected-error @+1 {{'emit.file' op expects parent op 'builtin.module'}}
  emit.file "nested.txt" {
  }
}

// -----

// expected-error @+1 {{'emit.file' op requires attribute 'file_name'}}
"emit.file"() ({
}) : () -> ()

// -----

// expected-error @+1 {{'emit.file' op region should have no arguments}}
"emit.file"() <{file_name = "args.txt"}> ({
^bb0(%a: i8):
}) : () -> ()

// -----

// expected-error @+1 {{'emit.file' op expects region #0 to have 0 or 1 blocks}}
"emit.file"() <{file_name = "blocks.txt"}> ({
^bb0:
  "sv.constantX"() : () -> i8
^bb1:
  "sv.constantX"() : () -> i8
}) : () -> ()

// -----

// expected-note @+1 {{see existing symbol definition here}}
emit.file "a.txt" sym @same {
}
// expected-error @+1 {{redefinition of symbol named 'same'}}
emit.file "b.txt" sym @same {
}
