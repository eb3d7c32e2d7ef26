// A design the verifier refuses: a procedural assignment outside procedural
// code.
hw.module @Broken(in %a : i8) {
  %r = sv.reg : !hw.inout<i8>
  sv.passign %r, %a : i8
}
