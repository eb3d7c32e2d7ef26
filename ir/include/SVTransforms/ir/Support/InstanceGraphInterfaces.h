//===- InstanceGraphInterfaces.h - igraph interfaces ------------*- C++ -*-===//

#ifndef SVTRANSFORMS_IR_SUPPORT_INSTANCEGRAPHINTERFACES_H
#define SVTRANSFORMS_IR_SUPPORT_INSTANCEGRAPHINTERFACES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"

#include "SVTransforms/ir/Support/InstanceGraphInterfaces.h.inc"

#endif // SVTRANSFORMS_IR_SUPPORT_INSTANCEGRAPHINTERFACES_H
