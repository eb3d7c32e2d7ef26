// A bidirectional pad: Pad drives its pad with d while en is set and lets go
// of it (all z) otherwise; Top passes the pad on to its own inout port and
// reads it back.
hw.module @Pad(in %en : i1, in %d : i8, inout %pad : i8) {
  %z = sv.constantZ : i8
  %v = comb.mux %en, %d, %z : i8
  sv.assign %pad, %v : i8
  hw.output
}
hw.module @Top(in %clk : i1, in %rst : i1, in %en : i1, in %d : i8, out q : i8, inout %io : i8) {
  hw.instance "u0" @Pad(en: %en : i1, d: %d : i8, pad: %io : !hw.inout<i8>) -> ()
  %r = sv.read_inout %io : !hw.inout<i8>
  hw.output %r : i8
}
