//===- OwnPasses.h - the project's passes in the drivers --------*- C++ -*-===//
//
// Registers the library's passes under their arguments, by calling its
// creation functions as any host would, and records them as the tool's own,
// which the help lists first and suggestions prefer.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_TOOLS_SUPPORT_OWNPASSES_H
#define SVTRANSFORMS_TOOLS_SUPPORT_OWNPASSES_H

#include "SVTransforms/Passes.h"
#include "ToolSupport.h"

#include "mlir/Pass/PassRegistry.h"

namespace trelvo::tools {

/// Registers every pass of the library and records it as the tool's own.
inline void registerOwnPasses() {
  using namespace trelvo::sv;
  using Creator = std::unique_ptr<mlir::Pass> (*)();
  static const Creator creators[] = {
      [] { return createHWCleanup(); },
      [] { return createPrettifyVerilog(); },
      [] { return createHWLegalizeModules(); },
      [] { return createHWEliminateInOutPorts(); },
      [] { return createHWStubExternalModules(); },
      [] { return createSVMaskNonSynthesizable(); },
      [] { return createHWGeneratorCalloutPass(); },
      [] { return createHWExportModuleHierarchy(); },
      [] { return createSVTraceIVerilog(); },
  };
  for (Creator create : creators) {
    mlir::registerPass(create);
    addOwnPass(create()->getArgument());
  }
}

} // namespace trelvo::tools

#endif // SVTRANSFORMS_TOOLS_SUPPORT_OWNPASSES_H
