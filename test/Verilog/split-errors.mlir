// Output files whose paths leave the output directory are errors on their
// emit.file; a failing design writes no file at all.
// RUN: rm -rf %t && mkdir %t
// RUN: not svt-translate --export-split-verilog --output-dir=%t %s -split-input-file -allow-unregistered-dialect 2>&1 | FileCheck %s
// RUN: svt-translate --export-split-verilog --output-dir=%t %s -split-input-file -verify-diagnostics -allow-unregistered-dialect
// RUN: ls -A %t | count 0

module {
  hw.module @Fine() {
  }
  // CHECK: error: 'emit.file' op has the path '../outside.txt', which leaves the output directory
  // expected-error @+1 {{'emit.file' op has the path '../outside.txt', which leaves the output directory}}
  emit.file "../outside.txt" {
  }
  // CHECK: error: 'emit.file' op has the path 'a/../../b.txt', which leaves the output directory
  // expected-error @+1 {{'emit.file' op has the path 'a/../../b.txt', which leaves the output directory}}
  emit.file "a/../../b.txt" {
  }
  // CHECK: error: 'emit.file' op has the absolute path '/tmp/abs.txt'
  // expected-error @+1 {{'emit.file' op has the absolute path '/tmp/abs.txt'; output files must lie below the output directory}}
  emit.file "/tmp/abs.txt" {
  }
  // expected-error @+1 {{'emit.file' op has the path 'a/..', which leaves the output directory}}
  emit.file "a/.." {
  }
}

// -----

module {
  hw.module @Fine() {
  }
  // A file of the same path as a module's, or as the file list.
  // expected-error @+1 {{output file 'Fine.sv' is written twice}}
  emit.file "Fine.sv" {
  }
  // expected-error @+1 {{output file 'filelist.f' is written twice}}
  emit.file "filelist.f" {
  }
}

// -----

// An error in the last module: the modules before it are not written either.
module {
  hw.module @First() {
  }
  hw.module @Last(in %a : i8) {
    // expected-error @+1 {{'test.op' op cannot be emitted as Verilog}}
    "test.op"(%a) : (i8) -> ()
  }
}

// -----

// A control character in a path: a NUL would end the path early (the file
// list would name another file, `..\0/x.sv` the output directory's parent),
// a line break would split the file list and the marker line of a single
// output.
module {
  hw.module @Fine() {
  }
  // CHECK: error: 'emit.file' op has the path 'ok.sv\00', which holds a control character
  // expected-error @+1 {{'emit.file' op has the path 'ok.sv\00', which holds a control character}}
  emit.file "ok.sv\00" {
  }
  // expected-error @+1 {{'emit.file' op has the path '..\00/x.sv', which holds a control character}}
  emit.file "..\00/x.sv" {
  }
  // expected-error @+1 {{'emit.file' op has the path 'a\0Ab.sv', which holds a control character}}
  emit.file "a\0Ab.sv" {
  }
  // expected-error @+1 {{'emit.file' op has the path 'tab\09.sv', which holds a control character}}
  emit.file "tab\09.sv" {
  }
  // expected-error @+1 {{'emit.file' op has the path 'del\7F.sv', which holds a control character}}
  emit.file "del\7F.sv" {
  }
}
