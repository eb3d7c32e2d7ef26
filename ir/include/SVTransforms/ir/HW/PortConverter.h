//===- PortConverter.h - rewrite a module's ports --------------*- C++ -*-===//
//
// The port conversion framework: `PortConverterImpl` rewrites the port list of
// one module and every instance of it. A `PortConversionBuilder` picks a
// `PortConversion` for each port; a conversion may replace its port by new
// ports (`createNewInput` / `createNewOutput`) inside the module and connect
// them at each instance (`mapInputSignals` / `mapOutputSignals`). Ports whose
// conversion is the untouched one are kept as they are.
//
// New ports are appended after the kept ones: new inputs after the kept
// inputs and new outputs after the kept outputs, in the order they were
// created. Their port number (`PortInfo::argNum`) is final as soon as they are
// created.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_HW_PORTCONVERTER_H
#define SVTRANSFORMS_IR_HW_PORTCONVERTER_H

#include "SVTransforms/ir/HW/HWOpInterfaces.h"
#include "SVTransforms/ir/HW/PortInfo.h"
#include "SVTransforms/ir/Support/InstanceGraph.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/Value.h"
#include "mlir/Support/LLVM.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/Twine.h"

#include <memory>

namespace trelvo::hw {

class PortConverterImpl;

/// A placeholder for a value that exists only later, such as a result of an
/// instance that is not built yet. It is the result of an operand-less
/// `builtin.unrealized_conversion_cast`, so that it can be used like any value
/// meanwhile; `resolve` replaces every use by the real value and erases the
/// placeholder. A placeholder that is never resolved stays a valid operation
/// in the IR and is reported as an error by whoever made it.
class Backedge {
public:
  Backedge() = default;

  /// Creates a placeholder of type `type` at `builder`'s insertion point.
  static Backedge create(mlir::OpBuilder &builder, mlir::Location loc,
                         mlir::Type type);

  /// The placeholder value; null for a default-constructed backedge.
  mlir::Value getValue() const { return value; }
  operator mlir::Value() const { return value; }
  mlir::Type getType() const { return value.getType(); }

  /// Replaces all uses of the placeholder by `replacement` and erases it.
  /// Every copy of this backedge is invalid afterwards.
  void resolve(mlir::Value replacement);

private:
  explicit Backedge(mlir::Value value) : value(value) {}

  mlir::Value value;
};

/// How one port of the module being converted is rewritten. The converter
/// calls, in order: `init` (before anything changes), `buildInputSignals` and
/// `buildOutputSignals` (inside the module), then `mapInputSignals` and
/// `mapOutputSignals` once per instance of the module.
class PortConversion {
public:
  PortConversion(PortConverterImpl &converter, PortInfo origPort);
  virtual ~PortConversion();

  /// Checks that the port can be converted, without changing anything.
  virtual llvm::LogicalResult init() { return llvm::success(); }

  /// Connects the port at `instance`. `builder` is placed before the
  /// instance; `instanceValue` is the operand connected to the port (an input
  /// or inout) or the instance's result for it (an output). `newOperands` is
  /// the operand list of the new instance, indexed by new input number;
  /// `newResults` holds a placeholder per result of the new instance, indexed
  /// by new output number.
  virtual void mapInputSignals(mlir::OpBuilder &builder,
                               mlir::Operation *instance,
                               mlir::Value instanceValue,
                               llvm::SmallVectorImpl<mlir::Value> &newOperands,
                               llvm::ArrayRef<Backedge> newResults) = 0;
  virtual void mapOutputSignals(mlir::OpBuilder &builder,
                                mlir::Operation *instance,
                                mlir::Value instanceValue,
                                llvm::SmallVectorImpl<mlir::Value> &newOperands,
                                llvm::ArrayRef<Backedge> newResults) = 0;

  /// Builds the replacement ports inside the module.
  virtual void buildInputSignals() = 0;
  virtual void buildOutputSignals() = 0;

  /// True for the conversion that keeps its port unchanged.
  virtual bool isUntouched() const { return false; }

  /// The port being converted, as it was before the conversion.
  const PortInfo &getPortInfo() const { return origPort; }

protected:
  PortConverterImpl &converter;
  /// The module's body; null for a module without one.
  mlir::Block *body;
  PortInfo origPort;
};

/// The conversion that keeps its port. The converter connects kept ports at
/// each instance itself.
class UntouchedPortConversion : public PortConversion {
public:
  using PortConversion::PortConversion;

  void mapInputSignals(mlir::OpBuilder &, mlir::Operation *, mlir::Value,
                       llvm::SmallVectorImpl<mlir::Value> &,
                       llvm::ArrayRef<Backedge>) override {}
  void mapOutputSignals(mlir::OpBuilder &, mlir::Operation *, mlir::Value,
                        llvm::SmallVectorImpl<mlir::Value> &,
                        llvm::ArrayRef<Backedge>) override {}
  void buildInputSignals() override {}
  void buildOutputSignals() override {}
  bool isUntouched() const override { return true; }
};

/// Chooses the conversion of each port. This base keeps every port.
class PortConversionBuilder {
public:
  explicit PortConversionBuilder(PortConverterImpl &converter)
      : converter(converter) {}
  virtual ~PortConversionBuilder();

  /// The conversion of `port`; this base returns an
  /// `UntouchedPortConversion`.
  virtual llvm::FailureOr<std::unique_ptr<PortConversion>> build(PortInfo port);

protected:
  PortConverterImpl &converter;
};

/// Rewrites the ports of one module and all its instances.
class PortConverterImpl {
public:
  /// A converter for `moduleNode`'s module, with a `PortConversionBuilder`
  /// that keeps every port.
  explicit PortConverterImpl(igraph::InstanceGraphNode *moduleNode);
  ~PortConverterImpl();
  PortConverterImpl(const PortConverterImpl &) = delete;
  PortConverterImpl &operator=(const PortConverterImpl &) = delete;

  /// Installs `builder`, destroying the previous one; a null builder installs
  /// the default one.
  void setBuilder(std::unique_ptr<PortConversionBuilder> builder);

  /// Converts the module's ports and replaces every instance of the module.
  /// Fails without a change when a conversion cannot be built or initialised,
  /// or when the module or an instance cannot be rewritten; the reason is
  /// reported as an error.
  llvm::LogicalResult run();

  /// Adds an input port of type `type` named `origPort`'s name followed by
  /// `suffix`, and fills `newPort` with it. Returns the value standing for the
  /// new block argument (it becomes the argument itself when the module's
  /// ports are updated); null for a module without a body.
  mlir::Value createNewInput(PortInfo origPort, const llvm::Twine &suffix,
                             mlir::Type type, PortInfo &newPort);

  /// Adds an output port of type `type` named `origPort`'s name followed by
  /// `suffix`, returning `output` from the module's body, and fills `newPort`
  /// with it.
  void createNewOutput(PortInfo origPort, const llvm::Twine &suffix,
                       mlir::Type type, mlir::Value output, PortInfo &newPort);

  /// The module's body, or null for a module without one.
  mlir::Block *getBody() const { return body; }
  /// The module's ports as they were when the run began; the list is taken
  /// once per run, so conversions need not rebuild it per port.
  llvm::ArrayRef<PortInfo> getOriginalPorts() const { return origPorts; }
  /// The module being converted, or null when the node's module cannot have
  /// its ports rewritten.
  HWMutableModuleLike getModule() const { return module; }
  igraph::InstanceGraphNode *getModuleNode() const { return moduleNode; }

private:
  /// A port created by a conversion.
  struct NewPort {
    PortInfo port;
    /// A new input's stand-in for its block argument, resolved once the
    /// argument exists.
    Backedge argument;
    /// The value a new output returns.
    mlir::Value output;
    /// Whether `output` is held as an extra operand of the body's terminator
    /// until the port list is updated, so that later rewrites of the value
    /// reach it.
    bool heldByTerminator = false;
  };

  /// The module's new port list, as every instance takes it.
  struct InstancePorts {
    llvm::SmallVector<mlir::Type> resultTypes;
    mlir::ArrayAttr argNames, resultNames;
  };

  /// Picks a conversion for every port.
  llvm::LogicalResult buildConversions();
  /// Numbers the kept ports among themselves, in their old order.
  void numberKeptPorts();
  /// Initialises every conversion; true in `allUntouched` when none changes
  /// its port.
  llvm::LogicalResult initConversions(bool &allUntouched);
  /// Checks that every instance can be rewritten, before anything changes.
  llvm::LogicalResult checkInstances();
  /// Lets every conversion build its new ports inside the module.
  void buildNewSignals();
  /// Applies the new port list to the module and its body.
  llvm::LogicalResult updateModule();
  /// Takes the new outputs' values back from the terminator.
  void takeHeldOutputs(unsigned numOldOutputs);
  /// Checks that the body no longer needs a removed port.
  llvm::LogicalResult
  checkBodyAfterConversions(llvm::ArrayRef<unsigned> eraseInputs);
  /// Replaces every instance of the module by one with the new port list.
  llvm::LogicalResult updateInstances();
  /// Replaces `record`'s instance by one with the new port list.
  llvm::LogicalResult updateInstance(igraph::InstanceRecord *record,
                                     const InstancePorts &ports);
  /// Lets every conversion connect its port at `instance`.
  void mapInstanceSignals(mlir::OpBuilder &builder, mlir::Operation *instance,
                          llvm::SmallVectorImpl<mlir::Value> &newOperands,
                          llvm::ArrayRef<Backedge> newResults);
  /// Checks that the conversions connected every new input of `instance` and
  /// took over every use of its removed outputs.
  llvm::LogicalResult
  checkInstanceConnections(mlir::Operation *instance,
                           const InstancePorts &ports,
                           llvm::ArrayRef<mlir::Value> newOperands);

  igraph::InstanceGraphNode *moduleNode;
  HWMutableModuleLike module;
  mlir::Block *body = nullptr;
  std::unique_ptr<PortConversionBuilder> builder;

  /// The module's ports before the run, and their conversions in the same
  /// order.
  llvm::SmallVector<PortInfo> origPorts;
  llvm::SmallVector<std::unique_ptr<PortConversion>> conversions;
  /// The new port number of each kept port (indexed like `origPorts`).
  llvm::SmallVector<size_t> keptArgNums;
  size_t numKeptInputs = 0, numKeptOutputs = 0;
  llvm::SmallVector<NewPort> newInputs, newOutputs;
};

} // namespace trelvo::hw

#endif // SVTRANSFORMS_IR_HW_PORTCONVERTER_H
