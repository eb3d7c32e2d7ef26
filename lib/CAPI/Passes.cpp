//===- Passes.cpp - C API of the SVTransforms passes ----------------------===//
//
// Each pass as an MlirPass, made by the library's creation functions, and
// the registration of the passes under their arguments.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms-c/Passes.h"
#include "SVTransforms/Passes.h"

#include "mlir/CAPI/Pass.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Transforms/Passes.h"

#include <mutex>

// The registration functions are generated inline from the creation
// functions: the pass library itself registers nothing.
namespace trelvo::sv {
#define GEN_PASS_REGISTRATION
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

using namespace trelvo::sv;

void svtRegisterPasses(void) {
  // The registry refuses a second registration of one argument.
  static std::once_flag once;
  std::call_once(once, [] {
    registerSVTransformsPasses();
    mlir::registerTransformsPasses();
  });
}

MlirPass svtCreateHWCleanup(void) { return wrap(createHWCleanup().release()); }

MlirPass svtCreatePrettifyVerilog(void) {
  return wrap(createPrettifyVerilog().release());
}

MlirPass svtCreateHWLegalizeModules(void) {
  return wrap(createHWLegalizeModules().release());
}

MlirPass svtCreateHWEliminateInOutPorts(void) {
  return wrap(createHWEliminateInOutPorts().release());
}

MlirPass svtCreateHWStubExternalModules(void) {
  return wrap(createHWStubExternalModules().release());
}

MlirPass svtCreateSVMaskNonSynthesizable(void) {
  return wrap(createSVMaskNonSynthesizable().release());
}

MlirPass svtCreateHWGeneratorCallout(void) {
  return wrap(createHWGeneratorCalloutPass().release());
}

MlirPass svtCreateHWExportModuleHierarchy(void) {
  return wrap(createHWExportModuleHierarchy().release());
}

MlirPass svtCreateSVTraceIVerilog(void) {
  return wrap(createSVTraceIVerilog().release());
}
