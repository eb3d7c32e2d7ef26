//===- HWTypes.td - hw dialect types -----------------------*- tablegen -*-===//
//
// Inout storage, packed and unpacked arrays, structs and type aliases.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_HW_HWTYPES_TD
#define SVTRANSFORMS_IR_HW_HWTYPES_TD

include "SVTransforms/ir/HW/HWDialect.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/BuiltinTypeInterfaces.td"

class HWType<string name, string typeMnemonic, list<Trait> traits = []>
    : TypeDef<HWDialect, name, traits> {
  let mnemonic = typeMnemonic;
}

def InOutType : HWType<"InOut", "inout"> {
  let summary = "storage that can be read and assigned: !hw.inout<T>";
  let description = [{
    Storage: a register, a wire, an inout port, or a field, element or part of
    one of them. It is read with `sv.read_inout` and written by the sv
    assignments; `T` is the type of the value it holds.

    ```mlir
    %r = sv.reg : !hw.inout<i8>
    ```
  }];
  let parameters = (ins "mlir::Type":$elementType);
  let hasCustomAssemblyFormat = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins "mlir::Type":$elementType), [{
      return $_get(elementType.getContext(), elementType);
    }]>
  ];
}

// Packed and unpacked arrays share their parameters, syntax `<N x T>`,
// builders and verifier; only the mnemonic and the meaning differ.
class HWArrayTypeBase<string name, string typeMnemonic>
    : HWType<name, typeMnemonic> {
  let parameters = (ins "mlir::Type":$elementType, "uint64_t":$numElements);
  let assemblyFormat = "`<` custom<ArrayBody>($numElements, $elementType) `>`";
  let builders = [
    TypeBuilderWithInferredContext<
        (ins "mlir::Type":$elementType, "uint64_t":$numElements), [{
      return $_get(elementType.getContext(), elementType, numElements);
    }]>
  ];
  let genVerifyDecl = 1;
}

def ArrayType : HWArrayTypeBase<"Array", "array"> {
  let summary = "packed array: !hw.array<N x T>, element 0 the lowest";
  let description = [{
    N elements of a hardware value type packed into one bit vector; element 0
    holds the lowest bits. The element type may be an array itself.

    ```mlir
    !hw.array<4xi8>
    !hw.array<2x!hw.array<3xi1>>
    ```
  }];
}

def UnpackedArrayType : HWArrayTypeBase<"UnpackedArray", "uarray"> {
  let summary = "unpacked array: !hw.uarray<N x T>";
  let description = [{
    N separate elements of a hardware value type, as a Verilog unpacked array
    (declared after the name), rather than one bit vector.

    ```mlir
    !hw.uarray<16x!hw.array<2xi8>>
    ```
  }];
}

def StructType : HWType<"Struct", "struct"> {
  let summary = "packed struct: !hw.struct<name: T, ...>";
  let description = [{
    Named fields of hardware value types in declaration order, as a Verilog
    packed struct (the first field the most significant). Field names are
    identifiers or strings, unique and not empty.

    ```mlir
    !hw.struct<a: i8, b: i1, "odd name": !hw.array<2xi4>>
    ```
  }];
  let parameters = (ins ArrayRefParameter<
      "::trelvo::hw::StructType::FieldInfo", "fields">:$elements);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    struct FieldInfo {
      mlir::StringAttr name;
      mlir::Type type;
      bool operator==(const FieldInfo &other) const {
        return name == other.name && type == other.type;
      }
    };
    /// The index of the field called `name`, if there is one.
    std::optional<unsigned> getFieldIndex(mlir::StringRef name) const;
    std::optional<unsigned> getFieldIndex(mlir::StringAttr name) const;
    /// The type of the field called `name`, or null.
    mlir::Type getFieldType(mlir::StringRef name) const;
  }];
}

def TypeAliasType : HWType<"TypeAlias", "typealias"> {
  let summary = "a named alias of another type: !hw.typealias<@scope::@name, T>";
  let description = [{
    Another type under a name: `@scope::@name` refers to the declaration of
    the alias. `hw::type_isa`, `hw::type_cast` and `hw::type_dyn_cast` look
    through aliases at every level; `getCanonicalType()` is the type behind
    them.

    ```mlir
    !hw.typealias<@types::@byte, i8>
    ```
  }];
  let parameters = (ins "mlir::SymbolRefAttr":$ref, "mlir::Type":$innerType);
  let hasCustomAssemblyFormat = 1;
  let extraClassDeclaration = [{
    /// The type behind every level of aliasing.
    mlir::Type getCanonicalType() const;
  }];
}

#endif // SVTRANSFORMS_IR_HW_HWTYPES_TD
