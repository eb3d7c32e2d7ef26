//===- HWExportModuleHierarchy.h - hierarchy export pass --------*- C++ -*-===//
//
// The hierarchy export pass is declared at global scope so that its methods
// can be reached from outside its source file.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_PASSES_HWEXPORTMODULEHIERARCHY_H
#define SVTRANSFORMS_PASSES_HWEXPORTMODULEHIERARCHY_H

#include "SVTransforms/Passes.h"

#include "ir/Emit/EmitOps.h"
#include "ir/HW/HWOps.h"
#include "ir/SV/SVDialect.h"

namespace trelvo::sv {
#define GEN_PASS_DECL_HWEXPORTMODULEHIERARCHY
#define GEN_PASS_DEF_HWEXPORTMODULEHIERARCHY
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

/// Writes the instance hierarchy below modules carrying
/// "firrtl.moduleHierarchyFile" into output files of the design.
class HWExportModuleHierarchyPass
    : public trelvo::sv::impl::HWExportModuleHierarchyBase<
          HWExportModuleHierarchyPass> {
public:
  using Base::Base;

  void runOnOperation() override;
};

#endif // SVTRANSFORMS_PASSES_HWEXPORTMODULEHIERARCHY_H
