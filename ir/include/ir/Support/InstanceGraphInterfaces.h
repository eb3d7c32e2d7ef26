//===- InstanceGraphInterfaces.h - igraph interfaces ------------*- C++ -*-===//

#ifndef IR_SUPPORT_INSTANCEGRAPHINTERFACES_H
#define IR_SUPPORT_INSTANCEGRAPHINTERFACES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"

#include "ir/Support/InstanceGraphInterfaces.h.inc"

#endif // IR_SUPPORT_INSTANCEGRAPHINTERFACES_H
