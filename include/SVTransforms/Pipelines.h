//===- Pipelines.h - The recommended pass pipeline --------------*- C++ -*-===//
//
// The pipeline that prepares a design for the Verilog emitter, built from the
// creation functions of Passes.h. Everything here is inline and compiled into
// the host: the library itself exports only the creation functions.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_PIPELINES_H
#define SVTRANSFORMS_PIPELINES_H

#include "SVTransforms/Passes.h"

#include "mlir/Pass/PassManager.h"

namespace trelvo::sv {

/// The choices the recommended pipeline leaves to its host.
struct RecommendedPipelineOptions {
  /// The options of hw-cleanup.
  HWCleanupOptions cleanup;
  /// How sv-mask-non-synthesizable hides verification statements, and on
  /// which macro.
  SVMaskNonSynthesizableOptions mask;
  /// Whether hw-export-module-hierarchy writes the hierarchy files the
  /// design asks for.
  bool exportModuleHierarchy = true;
};

/// Adds the recommended pipeline to `pm`, which must run on the design (a
/// `builtin.module`): hw-stub-external-modules; hw-legalize-modules,
/// hw-cleanup and prettify-verilog nested on every `hw.module`;
/// sv-mask-non-synthesizable; hw-export-module-hierarchy.
inline void
addRecommendedPipeline(mlir::OpPassManager &pm,
                       const RecommendedPipelineOptions &options = {}) {
  pm.addPass(createHWStubExternalModules());
  mlir::OpPassManager &modules = pm.nest("hw.module");
  modules.addPass(createHWLegalizeModules());
  modules.addPass(createHWCleanup(options.cleanup));
  modules.addPass(createPrettifyVerilog());
  pm.addPass(createSVMaskNonSynthesizable(options.mask));
  if (options.exportModuleHierarchy)
    pm.addPass(createHWExportModuleHierarchy());
}

} // namespace trelvo::sv

#endif // SVTRANSFORMS_PIPELINES_H
