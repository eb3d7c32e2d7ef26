//===- HWDialect.td - hw dialect definition ----------------*- tablegen -*-===//
//
// The hw dialect: modules, instances, ports, constants, arrays and structs.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_HW_HWDIALECT_TD
#define SVTRANSFORMS_IR_HW_HWDIALECT_TD

include "mlir/IR/OpBase.td"

def HWDialect : Dialect {
  let name = "hw";
  let cppNamespace = "::trelvo::hw";
  let summary = "Hardware modules, instances, ports and aggregate values";
  let description = [{
    Modules (definitions, external and generated), instances with their
    ports and parameters, and the value operations on integers, arrays and
    structs. A module body is a graph region: the order of its operations
    carries no meaning.
  }];
  // The type parser is written by hand to bound the nesting of hw types.
  let useDefaultTypePrinterParser = 0;
  let useDefaultAttributePrinterParser = 1;
  let hasConstantMaterializer = 1;
  let extraClassDeclaration = [{
    void registerTypes();
    void registerAttributes();
    mlir::Type parseType(mlir::DialectAsmParser &parser) const override;
    void printType(mlir::Type type,
                   mlir::DialectAsmPrinter &printer) const override;

    /// Records that the problems of the emission options `options` of the
    /// design `design` have been reported; false when they already were.
    /// Every pass and the emitter read the options, and each reports what is
    /// wrong with them only when no one did before, so that a problem is
    /// reported once per design and context.
    bool markOptionsReported(mlir::Operation *design, mlir::Attribute options);

  private:
    std::mutex reportedOptionsMutex;
    llvm::DenseSet<std::pair<mlir::Operation *, mlir::Attribute>>
        reportedOptions;

  public:
  }];
}

class HWOp<string mnemonic, list<Trait> traits = []>
    : Op<HWDialect, mnemonic, traits>;

#endif // SVTRANSFORMS_IR_HW_HWDIALECT_TD
