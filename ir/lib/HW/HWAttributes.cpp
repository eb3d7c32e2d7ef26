//===- HWAttributes.cpp - hw dialect attributes -----------------------------===//

#include "ir/HW/HWAttributes.h"
#include "ir/HW/HWDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace trelvo::hw;

#define GET_ATTRDEF_CLASSES
#include "ir/HW/HWAttributes.cpp.inc"

void HWDialect::registerAttributes() {
  addAttributes<
#define GET_ATTRDEF_LIST
#include "ir/HW/HWAttributes.cpp.inc"
      >();
}
