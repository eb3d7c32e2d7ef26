//===- HWStubExternalModules.cpp - stub out external modules --------------===//
//
// Replaces every external module declaration directly in the design's
// top-level block by a module definition with the same name, ports and
// parameters whose outputs are driven by unknown values (`sv.constantX`), so
// that a design instantiating unavailable modules can be processed and
// emitted as a closed whole. The definitions are appended at the end of the
// top-level block in the order the declarations are met; instances keep
// naming the same symbol and resolve to the new definitions.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"

#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/SV/SVDialect.h"
#include "SVTransforms/ir/SV/SVOps.h"

namespace trelvo::sv {
#define GEN_PASS_DEF_HWSTUBEXTERNALMODULES
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

using namespace mlir;
using namespace trelvo;

namespace {
struct HWStubExternalModulesPass
    : public sv::impl::HWStubExternalModulesBase<HWStubExternalModulesPass> {
  using Base::Base;

  void runOnOperation() override;

private:
  /// Appends a definition standing for `extern` at `builder`'s insertion
  /// point and erases `extern`.
  void stubModule(OpBuilder &builder, hw::HWModuleExternOp externModule);
};
} // namespace

void HWStubExternalModulesPass::stubModule(OpBuilder &builder,
                                           hw::HWModuleExternOp externModule) {
  // The definition takes the declaration's ports; an inout port is described
  // by its element type in both.
  hw::ModulePortInfo ports = externModule.getPortList();
  for (hw::PortInfo &port : ports) {
    if (auto inout = dyn_cast<hw::InOutType>(port.type)) {
      port.type = inout.getElementType();
      port.dir = hw::PortDirection::InOut;
    }
  }

  auto module = hw::HWModuleOp::create(
      builder, externModule.getLoc(), externModule.getSymNameAttr(), ports,
      externModule.getParameters(), /*attributes=*/{}, /*comment=*/{},
      /*shouldEnsureTerminator=*/true);

  Operation *terminator = module.getBodyBlock()->getTerminator();
  OpBuilder bodyBuilder(terminator);
  SmallVector<Value> outputs;
  for (const hw::PortInfo &port : ports)
    if (port.isOutput())
      outputs.push_back(
          sv::ConstantXOp::create(bodyBuilder, terminator->getLoc(), port.type)
              .getResult());
  terminator->setOperands(outputs);
  externModule.erase();
}

void HWStubExternalModulesPass::runOnOperation() {
  Block *body = getOperation().getBody();
  auto builder = OpBuilder::atBlockEnd(body);
  // Definitions are appended to this very block; the early increment keeps
  // the walk valid while the current declaration is erased.
  for (Operation &op : llvm::make_early_inc_range(*body))
    if (auto externModule = dyn_cast<hw::HWModuleExternOp>(op))
      stubModule(builder, externModule);
}
