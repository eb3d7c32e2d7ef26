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
  let parameters = (ins "mlir::Type":$elementType);
  let assemblyFormat = "`<` $elementType `>`";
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
}

def UnpackedArrayType : HWArrayTypeBase<"UnpackedArray", "uarray"> {
  let summary = "unpacked array: !hw.uarray<N x T>";
}

def StructType : HWType<"Struct", "struct"> {
  let summary = "packed struct: !hw.struct<name: T, ...>";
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
  let parameters = (ins "mlir::SymbolRefAttr":$ref, "mlir::Type":$innerType);
  let assemblyFormat = "`<` $ref `,` $innerType `>`";
  let extraClassDeclaration = [{
    /// The type behind every level of aliasing.
    mlir::Type getCanonicalType() const;
  }];
}

#endif // SVTRANSFORMS_IR_HW_HWTYPES_TD
