// With equal read and write suffixes, a port both read and written would get
// an input and an output of one name (run by ../name-clashes.mlir).

// expected-error @below {{'hw.module' op cannot replace inout port b: its new input and output would both be named b_x}}
hw.module @SameSuffix(inout %b : i1) {
  %r = sv.read_inout %b : !hw.inout<i1>
  sv.assign %b, %r : i1
}
