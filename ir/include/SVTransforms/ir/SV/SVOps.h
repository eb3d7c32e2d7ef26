//===- SVOps.h - sv dialect operations --------------------------*- C++ -*-===//
//
// The sv operations and the case patterns that `sv::CaseOp` is built from.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_SV_SVOPS_H
#define SVTRANSFORMS_IR_SV_SVOPS_H

#include "SVTransforms/ir/HW/HWAttributes.h"
#include "SVTransforms/ir/HW/HWTypes.h"
#include "SVTransforms/ir/SV/SVAttributes.h"
#include "SVTransforms/ir/SV/SVDialect.h"
#include "SVTransforms/ir/SV/SVTraits.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/APInt.h"
#include "llvm/ADT/SmallVector.h"

#include <functional>
#include <memory>

namespace trelvo::sv {

/// One bit of a case pattern.
enum class CasePatternBit : uint8_t { Zero, One, AnyX, AnyZ };

/// The pattern of one case of an `sv::CaseOp`.
class CasePattern {
public:
  virtual ~CasePattern();
  /// True when the pattern has an unknown (x) bit.
  virtual bool hasX() const = 0;
  /// True when the pattern has a high-impedance (z) bit.
  virtual bool hasZ() const = 0;
  /// The attribute that stands for the pattern in "casePatterns".
  virtual mlir::Attribute attr() const = 0;

  /// Decodes an entry of "casePatterns"; null when `attr` is no pattern.
  static std::unique_ptr<CasePattern> fromAttr(mlir::Attribute attr);
};

/// A pattern matching one value, bit by bit; x and z bits are wildcards under
/// casex and casez.
class CaseBitPattern : public CasePattern {
public:
  /// Matches exactly `value`.
  CaseBitPattern(const llvm::APInt &value, mlir::MLIRContext *context);
  /// Matches `bits`, given from the lowest bit (index 0) up.
  CaseBitPattern(llvm::ArrayRef<CasePatternBit> bits,
                 mlir::MLIRContext *context);

  unsigned getWidth() const { return bits.size(); }
  /// Bit `i`, counted from the lowest.
  CasePatternBit getBit(unsigned i) const { return bits[i]; }

  bool hasX() const override;
  bool hasZ() const override;
  /// An integer attribute of the pattern's width when every bit is 0 or 1,
  /// else a string of '0', '1', 'x' and 'z', highest bit first.
  mlir::Attribute attr() const override;

private:
  llvm::SmallVector<CasePatternBit, 8> bits;
  mlir::MLIRContext *context;
};

/// The default case.
class CaseDefaultPattern : public CasePattern {
public:
  explicit CaseDefaultPattern(mlir::MLIRContext *context) : context(context) {}
  bool hasX() const override { return false; }
  bool hasZ() const override { return false; }
  /// The context's unit attribute.
  mlir::Attribute attr() const override;

private:
  mlir::MLIRContext *context;
};

/// True when `name` is a simple SystemVerilog identifier: a letter or '_'
/// followed by letters, digits, '_' and '$'.
bool isSimpleIdentifier(llvm::StringRef name);

/// A procedural assignment (`sv.passign`, `sv.bpassign`) to a part of the
/// register behind `inout` (an `sv.reg`, or a part of one reached through
/// inout accessors) that may overlap what `inout` denotes; null when there is
/// none or `inout` is not a register. A continuous `sv.assign` to `inout`
/// beside such a write would make the register fail to verify.
mlir::Operation *findOverlappingProceduralWrite(mlir::Value inout);

} // namespace trelvo::sv

#define GET_OP_CLASSES
#include "SVTransforms/ir/SV/SVOps.h.inc"

#endif // SVTRANSFORMS_IR_SV_SVOPS_H
