//===- HWOps.td - hw dialect operations --------------------*- tablegen -*-===//
//
// Modules (definitions, external and generated), generator schemas,
// instances, the output terminator, constants, arrays and structs.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_HW_HWOPS_TD
#define SVTRANSFORMS_IR_HW_HWOPS_TD

include "SVTransforms/ir/HW/HWDialect.td"
include "SVTransforms/ir/HW/HWTypes.td"
include "SVTransforms/ir/HW/HWAttributes.td"
include "SVTransforms/ir/HW/HWOpInterfaces.td"
include "SVTransforms/ir/HW/HWTraits.td"
include "SVTransforms/ir/Support/InstanceGraphInterfaces.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Type constraints
//===----------------------------------------------------------------------===//

def HWValueType : Type<CPred<"::trelvo::hw::isHWValueType($_self)">,
                       "a hardware value type">;
def HWArrayLike : Type<CPred<"::trelvo::hw::type_isa<::trelvo::hw::ArrayType>($_self)">,
                       "an array type">;
def HWStructLike : Type<CPred<"::trelvo::hw::type_isa<::trelvo::hw::StructType>($_self)">,
                        "a struct type">;

//===----------------------------------------------------------------------===//
// Modules
//===----------------------------------------------------------------------===//

// The port list shared by all module kinds, in declaration order: names,
// types (the element type for inout ports), directions (PortDirection
// values), optional per-port attribute dictionaries and locations.
defvar ModulePortArgs = (ins StrArrayAttr:$port_names,
                             TypeArrayAttr:$port_types,
                             DenseI32ArrayAttr:$port_dirs,
                             OptionalAttr<DictArrayAttr>:$port_attrs,
                             ArrayAttr:$port_locs,
                             ArrayAttr:$parameters);

def HWModuleOp : HWOp<"module", [
    IsolatedFromAbove, Symbol, SingleBlockImplicitTerminator<"OutputOp">,
    DeclareOpInterfaceMethods<RegionKindInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmBlockArgumentNames"]>,
    HWModuleLike, DeclareOpInterfaceMethods<HWMutableModuleLike>,
    ModuleOpInterface]> {
  let summary = "a hardware module definition";
  let description = [{
    A module with ports and a body. The body is a single-block graph region
    whose arguments are the input and inout ports (an inout port's argument
    has type `!hw.inout<T>`) and which ends in an `hw.output` returning one
    value per output port. Inner symbols of the operations inside are unique.

    An input or inout port is written with its block argument and named after
    it; when the port name is no valid SSA name, it follows the argument as a
    string (`in %x "odd name" : i8`). Output port names are identifiers or
    strings. A port may carry an attribute dictionary and a location (printed
    only with debug information). Parameters follow the name in `<...>`; an
    optional "comment" stands in the attribute dictionary.

    ```mlir
    hw.module @Top<W: i32 = 8>(in %a : i8, in %b : i1 {hw.note = "x"},
                               out y : i8, inout %io : i4) {
      hw.output %a : i8
    }
    ```
  }];
  let arguments = !con((ins SymbolNameAttr:$sym_name), ModulePortArgs,
                       (ins OptionalAttr<StrAttr>:$comment));
  let regions = (region SizedRegion<1>:$body);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasRegionVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "mlir::StringAttr":$name,
                   "const ::trelvo::hw::ModulePortInfo &":$ports,
                   CArg<"mlir::ArrayAttr", "{}">:$parameters,
                   CArg<"llvm::ArrayRef<mlir::NamedAttribute>", "{}">:$attributes,
                   CArg<"mlir::StringAttr", "{}">:$comment,
                   CArg<"bool", "true">:$shouldEnsureTerminator)>
  ];
  let extraClassDeclaration = [{
    /// All ports in declaration order.
    ::trelvo::hw::ModulePortInfo getPortList();
    /// The single block of the body.
    mlir::Block *getBodyBlock() { return &getBody().front(); }
    /// The output terminator of the body.
    OutputOp getOutputOp();
  }];
}

// The module declarations without a body share their ports, parameters,
// Verilog name, syntax and verifier; `prefixArgs` and `prefixFormat` are what
// comes before the parameters, `extraDecls` further class declarations.
class HWModuleDeclOp<string mnemonic, dag prefixArgs, string prefixFormat,
                     list<Trait> traits = [], code extraDecls = [{}]>
    : HWOp<mnemonic, !listconcat(traits, [Symbol, HWModuleLike,
                                          ModuleOpInterface])> {
  let arguments = !con(prefixArgs, ModulePortArgs,
                       (ins OptionalAttr<StrAttr>:$verilogName));
  let assemblyFormat = prefixFormat # [{
    `` custom<ParameterList>($parameters)
    `` custom<PortList>($port_names, $port_types, $port_dirs, $port_attrs,
                        $port_locs)
    attr-dict-with-keyword
  }];
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let extraClassDeclaration = [{
    /// All ports in declaration order.
    ::trelvo::hw::ModulePortInfo getPortList();
  }] # extraDecls;
}

def HWModuleExternOp : HWModuleDeclOp<"module.extern",
    (ins SymbolNameAttr:$sym_name), "$sym_name",
    [DeclareOpInterfaceMethods<HWMutableModuleLike>]> {
  let summary = "an external module declaration";
  let description = [{
    A module whose implementation is elsewhere; only its ports and
    parameters are known. "verilogName" is the name it is emitted under.

    ```mlir
    hw.module.extern @Ext(in a : i8, out y : i8) attributes {verilogName = "ext"}
    ```
  }];
  let builders = [
    OpBuilder<(ins "mlir::StringAttr":$name,
                   "const ::trelvo::hw::ModulePortInfo &":$ports,
                   CArg<"llvm::StringRef", "\"\"">:$verilogName,
                   CArg<"mlir::ArrayAttr", "{}">:$parameters,
                   CArg<"llvm::ArrayRef<mlir::NamedAttribute>", "{}">:$attributes)>
  ];
}

def HWModuleGeneratedOp : HWModuleDeclOp<"module.generated",
    (ins SymbolNameAttr:$sym_name, FlatSymbolRefAttr:$generatorKind),
    "$sym_name `,` $generatorKind", [], [{
      /// The operation the generator kind names, or null when it names none.
      mlir::Operation *getGeneratorKindOp();
      /// "verilogName" when present, else the symbol name.
      mlir::StringAttr getVerilogModuleNameAttr();
    }]> {
  let summary = "a module made by a generator described by a schema";
  let description = [{
    A module whose implementation a generator program produces. The second
    symbol names its generator kind (usually an `hw.generator.schema`); the
    generator's arguments are the module's discardable attributes.

    ```mlir
    hw.module.generated @MyFifo, @Fifo(in clk : i1, out q : i8)
        attributes {WIDTH = 8 : i32, verilogName = "my_fifo"}
    ```
  }];
  let builders = [
    OpBuilder<(ins "mlir::StringAttr":$name,
                   "mlir::FlatSymbolRefAttr":$generatorKind,
                   "const ::trelvo::hw::ModulePortInfo &":$ports,
                   CArg<"llvm::StringRef", "\"\"">:$verilogName,
                   CArg<"mlir::ArrayAttr", "{}">:$parameters,
                   CArg<"llvm::ArrayRef<mlir::NamedAttribute>", "{}">:$attributes)>
  ];
}

def HWGeneratorSchemaOp : HWOp<"generator.schema", [Symbol]> {
  let summary = "the description of a generator";
  let description = [{
    Names a generator kind: its descriptor (handed to the generator program)
    and the attributes every generated module of this kind must provide.

    ```mlir
    hw.generator.schema @Fifo, "fifo_gen", ["WIDTH", "KIND"]
    ```
  }];
  let arguments = (ins SymbolNameAttr:$sym_name, StrAttr:$descriptor,
                       StrArrayAttr:$requiredAttrs);
  let assemblyFormat = "$sym_name `,` $descriptor `,` $requiredAttrs attr-dict";
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Instances and the output terminator
//===----------------------------------------------------------------------===//

def InstanceOp : HWOp<"instance", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    InstanceOpInterface]> {
  let summary = "an instance of a module";
  let description = [{
    Instantiates the module `moduleName`, which may be any module kind.
    Operands connect the input and inout ports in block-argument order
    (`!hw.inout<T>` for an inout port), results are the output ports;
    `argNames` and `resultNames` repeat the port names, and the verifier checks
    names and types against the module. Parameters set values of the module's
    declared parameters. "inner_sym" names the instance in its module;
    `doNotPrint` keeps it out of printed hierarchies.

    ```mlir
    %r = hw.instance "u0" sym @u0 @Sub<W: i32 = 4>(a: %x : i8, io: %w : !hw.inout<i4>) -> (y: i8)
    ```
  }];
  let arguments = (ins StrAttr:$instanceName,
                       FlatSymbolRefAttr:$moduleName,
                       Variadic<AnyType>:$inputs,
                       StrArrayAttr:$argNames,
                       StrArrayAttr:$resultNames,
                       ArrayAttr:$parameters,
                       OptionalAttr<InnerSymAttr>:$inner_sym,
                       UnitAttr:$doNotPrint);
  let results = (outs Variadic<AnyType>:$results);
  let assemblyFormat = [{
    $instanceName (`sym` $inner_sym^)? $moduleName
    `` custom<ParameterList>($parameters)
    `` custom<InstanceInputs>($inputs, type($inputs), $argNames) `->`
    custom<InstanceResults>(type($results), $resultNames) attr-dict
  }];
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "mlir::Operation *":$module, "llvm::StringRef":$name,
                   "mlir::ValueRange":$inputs,
                   CArg<"mlir::ArrayAttr", "{}">:$parameters,
                   CArg<"::trelvo::hw::InnerSymAttr", "{}">:$innerSym)>,
    OpBuilder<(ins "mlir::TypeRange":$resultTypes,
                   "mlir::StringAttr":$instanceName,
                   "mlir::FlatSymbolRefAttr":$moduleName,
                   "mlir::ValueRange":$inputs,
                   "mlir::ArrayAttr":$argNames,
                   "mlir::ArrayAttr":$resultNames,
                   CArg<"mlir::ArrayAttr", "{}">:$parameters,
                   CArg<"::trelvo::hw::InnerSymAttr", "{}">:$innerSym)>
  ];
  let extraClassDeclaration = [{
    /// The name of the instantiated module.
    mlir::StringAttr getReferencedModuleNameAttr() {
      return getModuleNameAttr().getAttr();
    }
    /// The module this instance names, looked up from the nearest symbol
    /// table; null when there is none.
    mlir::Operation *getReferencedModule();
  }];
}

def OutputOp : HWOp<"output", [Terminator, HasParent<"HWModuleOp">, Pure]> {
  let summary = "the terminator of a module body: its output values";
  let description = [{
    Ends the body of an `hw.module`: one value per output port, in port order,
    each of the port's type.

    ```mlir
    hw.output %a, %b : i8, i1
    ```
  }];
  let arguments = (ins Variadic<AnyType>:$outputs);
  let builders = [
    OpBuilder<(ins), [{ build($_builder, $_state, mlir::ValueRange()); }]>
  ];
  let assemblyFormat = "attr-dict ($outputs^ `:` qualified(type($outputs)))?";
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Constants
//===----------------------------------------------------------------------===//

def ConstantOp : HWOp<"constant", [Pure, HWExpression, ConstantLike]> {
  let summary = "an integer constant";
  let description = [{
    An integer of any width, `i0` included, that folds to its value. An `i1`
    constant is written `true` or `false` without its type; other values are
    written as signed decimals.

    ```mlir
    %c = hw.constant 5 : i8
    %m = hw.constant -1 : i8
    %t = hw.constant true
    ```
  }];
  let arguments = (ins APIntAttr:$value);
  let results = (outs AnySignlessInteger:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasFolder = 1;
  let builders = [
    OpBuilder<(ins "const llvm::APInt &":$value)>,
    OpBuilder<(ins "mlir::IntegerAttr":$value)>,
    OpBuilder<(ins "mlir::Type":$type, "int64_t":$value)>
  ];
}

def AggregateConstantOp : HWOp<"aggregate_constant", [Pure, HWExpression, ConstantLike]> {
  let summary = "a constant array or struct";
  let description = [{
    One field per element, the first field being the highest array element
    (struct fields in declaration order); nested arrays hold the fields of
    nested aggregates.

    ```mlir
    %k = hw.aggregate_constant [1 : i8, 2 : i8] : !hw.array<2xi8>
    ```
  }];
  let arguments = (ins ArrayAttr:$fields);
  let results = (outs HWValueType:$result);
  let assemblyFormat = "$fields attr-dict `:` qualified(type($result))";
  let hasVerifier = 1;
  let hasFolder = 1;
}

def ParamValueOp : HWOp<"param.value", [Pure, HWExpression]> {
  let summary = "the value of a parameter of the enclosing module";
  let description = [{
    The value of the parameter `parameter` of the enclosing `hw.module`; the
    result has the parameter's declared type.

    ```mlir
    %w = hw.param.value "W" : i32
    ```
  }];
  let arguments = (ins StrAttr:$parameter);
  let results = (outs AnyType:$result);
  let assemblyFormat = "$parameter attr-dict `:` qualified(type($result))";
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Arrays
//===----------------------------------------------------------------------===//

def ArrayCreateOp : HWOp<"array_create", [Pure, HWExpression, SameTypeOperands]> {
  let description = [{
    An array of N elements from N operands of one type, which the type after
    `:` gives; the first operand becomes the highest element (index N - 1) and
    the last operand element 0.

    ```mlir
    %v = hw.array_create %x, %y, %z : i8   // !hw.array<3xi8>, %z is element 0
    ```
  }];
  let summary = "an array of values; the first operand is the highest element";
  let arguments = (ins Variadic<HWValueType>:$inputs);
  let results = (outs ArrayType:$result);
  let assemblyFormat = [{
    $inputs attr-dict `:`
    custom<ArrayCreateType>(ref($inputs), type($inputs), type($result))
  }];
  let hasVerifier = 1;
  let builders = [OpBuilder<(ins "mlir::ValueRange":$inputs)>];
}

def ArrayConcatOp : HWOp<"array_concat", [Pure, HWExpression]> {
  let description = [{
    Joins arrays of one element type into one array of all their elements; the
    first operand holds the highest elements, the last the lowest. The result
    type follows from the operand types.

    ```mlir
    %w = hw.array_concat %p, %q : !hw.array<2xi8>, !hw.array<3xi8>  // !hw.array<5xi8>
    ```
  }];
  let summary = "the concatenation of arrays; the last holds the lowest elements";
  let arguments = (ins Variadic<HWArrayLike>:$inputs);
  let results = (outs ArrayType:$result);
  let assemblyFormat = [{
    $inputs attr-dict `:` custom<ArrayConcatTypes>(type($inputs), type($result))
  }];
  let hasVerifier = 1;
  let builders = [OpBuilder<(ins "mlir::ValueRange":$inputs)>];
}

def ArrayGetOp : HWOp<"array_get", [Pure, HWExpression,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "an element of an array";
  let description = [{
    Element `index` of the array, element 0 being the lowest. The index is an
    integer of exactly ceil(log2 N) bits (`i0` for one element), read as
    unsigned; the array may be behind type aliases. An index past the last
    element, or one with an unknown (x or z) bit, yields a value whose every
    bit is x, as a read of a Verilog packed array does.

    ```mlir
    %e = hw.array_get %v[%i] : !hw.array<3xi8>, i2
    ```
  }];
  let arguments = (ins HWArrayLike:$input, AnySignlessInteger:$index);
  let results = (outs HWValueType:$result);
  let assemblyFormat = [{
    $input `[` $index `]` attr-dict `:` qualified(type($input)) `,` type($index)
  }];
  let hasVerifier = 1;
}

def ArraySliceOp : HWOp<"array_slice", [Pure, HWExpression]> {
  let summary = "consecutive elements of an array, from a low index up";
  let description = [{
    The M elements from `lowIndex` up of an array of N elements, as an array of
    the same element type (M <= N). The index is ceil(log2 N) bits wide, read
    as unsigned. Elements past the last one of the input are x in the
    result, and an index with an unknown (x or z) bit makes every bit x.

    ```mlir
    %s = hw.array_slice %v[%lo] : (!hw.array<4xi8>) -> !hw.array<2xi8>
    ```
  }];
  let arguments = (ins HWArrayLike:$input, AnySignlessInteger:$lowIndex);
  let results = (outs HWArrayLike:$result);
  let assemblyFormat = [{
    $input `[` $lowIndex `]` attr-dict `:`
    custom<ArraySliceInput>(type($input), type($lowIndex)) `->` type($result)
  }];
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Structs
//===----------------------------------------------------------------------===//

def StructCreateOp : HWOp<"struct_create", [Pure, HWExpression]> {
  let summary = "a struct of field values, in declaration order";
  let description = [{
    One operand per field, in declaration order, each of the field's type.

    ```mlir
    %t = hw.struct_create (%x, %b) : !hw.struct<a: i8, b: i1>
    ```
  }];
  let arguments = (ins Variadic<HWValueType>:$input);
  let results = (outs HWStructLike:$result);
  let assemblyFormat = [{
    ` ` `(` $input `)` attr-dict `:`
    custom<StructCreateType>(ref($input), type($input), type($result))
  }];
  let hasVerifier = 1;
}

def StructExtractOp : HWOp<"struct_extract", [Pure, HWExpression]> {
  let summary = "a field of a struct";
  let description = [{
    The value of one field. The field is written by name and stored as its
    index into the struct type's fields (`fieldIndex`).

    ```mlir
    %f = hw.struct_extract %t["a"] : !hw.struct<a: i8, b: i1>
    ```
  }];
  let arguments = (ins HWStructLike:$input, I32Attr:$fieldIndex);
  let results = (outs HWValueType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "mlir::Value":$input, "mlir::StringAttr":$fieldName)>,
    OpBuilder<(ins "mlir::Value":$input, "unsigned":$fieldIndex)>
  ];
  let extraClassDeclaration = [{
    /// The name of the extracted field.
    mlir::StringAttr getFieldNameAttr();
  }];
}

def StructInjectOp : HWOp<"struct_inject", [Pure, HWExpression]> {
  let summary = "a struct with one field replaced";
  let description = [{
    A copy of the input struct with one field, written by name and stored as
    its index (`fieldIndex`), replaced by `newValue` of the field's type.

    ```mlir
    %u = hw.struct_inject %t["a"], %x : !hw.struct<a: i8, b: i1>
    ```
  }];
  let arguments = (ins HWStructLike:$input, I32Attr:$fieldIndex,
                       HWValueType:$newValue);
  let results = (outs HWStructLike:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "mlir::Value":$input, "mlir::StringAttr":$fieldName,
                   "mlir::Value":$newValue)>,
    OpBuilder<(ins "mlir::Value":$input, "unsigned":$fieldIndex,
                   "mlir::Value":$newValue)>
  ];
  let extraClassDeclaration = [{
    /// The name of the replaced field.
    mlir::StringAttr getFieldNameAttr();
  }];
}

#endif // SVTRANSFORMS_IR_HW_HWOPS_TD
