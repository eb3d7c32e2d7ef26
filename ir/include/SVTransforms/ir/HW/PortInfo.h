//===- PortInfo.h - hw module port descriptions -----------------*- C++ -*-===//
//
// The description of a module port (`PortInfo`) and of a module's ordered
// port list (`ModulePortInfo`). An inout port is described with direction
// `InOut` and its element type; its block argument and the instance operand
// connected to it have type `!hw.inout<T>`.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_IR_HW_PORTINFO_H
#define SVTRANSFORMS_IR_HW_PORTINFO_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Location.h"
#include "mlir/IR/Types.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"

#include <cstddef>

namespace trelvo::hw {

/// The direction of a port. The values are stable: they are stored in the
/// modules' "port_dirs" attribute.
enum class PortDirection { Input = 0, Output = 1, InOut = 2 };

/// One port of a module.
struct PortInfo {
  mlir::StringAttr name;
  /// The port's type; the element type for an inout port.
  mlir::Type type;
  PortDirection dir = PortDirection::Input;
  /// Index of the port's block argument (inputs and inouts, counted
  /// together) or of its result (outputs).
  size_t argNum = ~size_t(0);
  /// Per-port attributes, passed through unchanged; may be null.
  mlir::DictionaryAttr attrs;
  /// The port's location; may be null.
  mlir::LocationAttr loc;

  llvm::StringRef getName() const {
    return name ? name.getValue() : llvm::StringRef();
  }
  bool isInput() const { return dir == PortDirection::Input; }
  bool isOutput() const { return dir == PortDirection::Output; }
  bool isInOut() const { return dir == PortDirection::InOut; }
};

/// The ports of a module in declaration order.
class ModulePortInfo {
public:
  ModulePortInfo() = default;
  explicit ModulePortInfo(llvm::ArrayRef<PortInfo> ports)
      : ports(ports.begin(), ports.end()) {}

  using iterator = llvm::SmallVectorImpl<PortInfo>::iterator;
  using const_iterator = llvm::SmallVectorImpl<PortInfo>::const_iterator;

  iterator begin() { return ports.begin(); }
  iterator end() { return ports.end(); }
  const_iterator begin() const { return ports.begin(); }
  const_iterator end() const { return ports.end(); }

  size_t size() const { return ports.size(); }
  bool empty() const { return ports.empty(); }
  PortInfo &at(size_t index) { return ports[index]; }
  const PortInfo &at(size_t index) const { return ports[index]; }
  llvm::ArrayRef<PortInfo> getPorts() const { return ports; }

  /// Appends a port; its `argNum` is left as given.
  void push_back(const PortInfo &port) { ports.push_back(port); }

  /// Makes room for `numPorts` ports without reallocating.
  void reserve(size_t numPorts) { ports.reserve(numPorts); }

  /// The input and inout ports, in block-argument order.
  llvm::SmallVector<PortInfo> getInputs() const {
    llvm::SmallVector<PortInfo> result;
    for (const PortInfo &port : ports)
      if (!port.isOutput())
        result.push_back(port);
    return result;
  }
  /// The output ports, in result order.
  llvm::SmallVector<PortInfo> getOutputs() const {
    llvm::SmallVector<PortInfo> result;
    for (const PortInfo &port : ports)
      if (port.isOutput())
        result.push_back(port);
    return result;
  }
  /// The number of input and inout ports.
  size_t sizeInputs() const {
    return llvm::count_if(ports, [](auto &port) { return !port.isOutput(); });
  }
  /// The number of output ports.
  size_t sizeOutputs() const { return size() - sizeInputs(); }

private:
  llvm::SmallVector<PortInfo> ports;
};

} // namespace trelvo::hw

#endif // SVTRANSFORMS_IR_HW_PORTINFO_H
