// RUN: svt-opt %s -split-input-file -verify-diagnostics

// Ports carry hardware values only: the passes turn them into wires,
// registers and unknown constants of their type (hw-stub-external-modules
// used to build an invalid 'sv.constantX : f32' for the output below).

// expected-error @below {{'hw.module.extern' op port 'y' has type 'f32', which is not a hardware value type}}
hw.module.extern @Float(in a : i1, out y : f32)

// -----

// expected-error @below {{'hw.module' op port 'i' has type 'index', which is not a hardware value type}}
hw.module @Index(in %i : index) {}

// -----

// expected-error @below {{'hw.module.generated' op port 'io' has type 'none', which is not a hardware value type}}
hw.module.generated @Gen, @Schema(inout io : none)
hw.generator.schema @Schema, "gen", []

// -----

// Aliases, structs and arrays of hardware values are hardware values.
hw.module.extern @Fine(in a : !hw.typealias<@ns::@t, !hw.struct<x: !hw.array<2xi0>>>,
                       out b : !hw.uarray<3xi1>, inout c : !hw.array<0xi8>)
