// The comb verifiers reject malformed operations.
// RUN: svt-opt %s -split-input-file -verify-diagnostics

hw.module @MuxCondition(in %c : i2, in %a : i8) {
  // expected-error @+1 {{operand #0 must be 1-bit signless integer}}
  %0 = "comb.mux"(%c, %a, %a) : (i2, i8, i8) -> i8
}

// -----

hw.module @MuxTypes(in %c : i1, in %a : i8, in %b : i4) {
  // expected-error @+1 {{all of {trueValue, falseValue, result} have same type}}
  %0 = "comb.mux"(%c, %a, %b) : (i1, i8, i4) -> i8
}

// -----

hw.module @MuxInOut(in %c : i1, inout %a : i8) {
  // expected-error @+1 {{operand #1 must be a hardware value type, but got '!hw.inout<i8>'}}
  %0 = comb.mux %c, %a, %a : !hw.inout<i8>
}

// -----

hw.module @NoOperands() {
  // expected-error @+1 {{'comb.xor' op expected 1 or more operands, but found 0}}
  %0 = "comb.xor"() : () -> i8
}

// -----

hw.module @MixedWidths(in %a : i8, in %b : i4) {
  // expected-error @+1 {{'comb.and' op requires the same type for all operands and results}}
  %0 = "comb.and"(%a, %b) : (i8, i4) -> i8
}

// -----

hw.module @WrongResult(in %a : i8) {
  // expected-error @+1 {{'comb.add' op requires the same type for all operands and results}}
  %0 = "comb.add"(%a, %a) : (i8, i8) -> i9
}

// -----

hw.module @NotAnInteger(in %a : !hw.array<2xi8>) {
  // expected-error @+1 {{'comb.or' op operand #0 must be variadic of signless integer}}
  %0 = "comb.or"(%a, %a) : (!hw.array<2xi8>, !hw.array<2xi8>) -> !hw.array<2xi8>
}

// -----

hw.module @UnknownPredicate(in %a : i8) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'predicate'}}
  %0 = comb.icmp foo %a, %a : i8
}

// -----

hw.module @CompareResult(in %a : i8) {
  // expected-error @+1 {{result #0 must be 1-bit signless integer, but got 'i8'}}
  %0 = "comb.icmp"(%a, %a) <{predicate = 0 : i64}> : (i8, i8) -> i8
}

// -----

hw.module @CompareTypes(in %a : i8, in %b : i4) {
  // expected-error @+1 {{all of {lhs, rhs} have same type}}
  %0 = "comb.icmp"(%a, %b) <{predicate = 0 : i64}> : (i8, i4) -> i1
}

// -----

hw.module @ConcatWidth(in %a : i8, in %b : i4) {
  // expected-error @+2 {{inferred type(s) 'i12' are incompatible with return type(s) of operation 'i8'}}
  // expected-error @+1 {{'comb.concat' op failed to infer returned types}}
  %0 = "comb.concat"(%a, %b) : (i8, i4) -> i8
}

// -----

hw.module @ConcatEmpty() {
  // expected-error @+1 {{'comb.concat' op requires at least one operand}}
  %0 = "comb.concat"() : () -> i0
}

// -----

hw.module @ExtractBeyondTop(in %a : i8) {
  // expected-error @+1 {{'comb.extract' op lowBit 5 plus result width 4 exceeds input width 8}}
  %0 = comb.extract %a from 5 : (i8) -> i4
}

// -----

hw.module @ExtractWider(in %a : i8) {
  // expected-error @+1 {{'comb.extract' op lowBit 0 plus result width 9 exceeds input width 8}}
  %0 = comb.extract %a from 0 : (i8) -> i9
}

// -----

hw.module @BinaryTypes(in %a : i8, in %b : i4) {
  // expected-error @+1 {{'comb.shl' op requires the same type for all operands and results}}
  %0 = "comb.shl"(%a, %b) : (i8, i4) -> i8
}

// -----

hw.module @BinaryResult(in %a : i8) {
  // expected-error @+1 {{'comb.divs' op requires the same type for all operands and results}}
  %0 = "comb.divs"(%a, %a) : (i8, i8) -> i16
}

// -----

hw.module @BinaryArity(in %a : i8) {
  // expected-error @+1 {{'comb.sub' op expected 2 operands, but found 3}}
  %0 = "comb.sub"(%a, %a, %a) : (i8, i8, i8) -> i8
}

// -----

hw.module @MulEmpty() {
  // expected-error @+1 {{'comb.mul' op expected 1 or more operands, but found 0}}
  %0 = "comb.mul"() : () -> i8
}

// -----

hw.module @ReplicateNotMultiple(in %a : i4) {
  // expected-error @+1 {{'comb.replicate' op result width 10 is no positive multiple of the input width 4}}
  %0 = comb.replicate %a : (i4) -> i10
}

// -----

hw.module @ReplicateNarrower(in %a : i4) {
  // expected-error @+1 {{'comb.replicate' op result width 0 is no positive multiple of the input width 4}}
  %0 = comb.replicate %a : (i4) -> i0
}

// -----

hw.module @ReplicateOfNothing(in %z : i0) {
  // expected-error @+1 {{'comb.replicate' op result width 3 is no positive multiple of the input width 0}}
  %0 = comb.replicate %z : (i0) -> i3
}

// -----

hw.module @ParityResult(in %a : i8) {
  // expected-error @+1 {{result #0 must be 1-bit signless integer, but got 'i8'}}
  %0 = "comb.parity"(%a) : (i8) -> i8
}
