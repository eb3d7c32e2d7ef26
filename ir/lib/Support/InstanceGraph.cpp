//===- InstanceGraph.cpp - the instance graph -------------------------------===//

#include "ir/Support/InstanceGraphInterfaces.h"

#include "ir/Support/InstanceGraphInterfaces.cpp.inc"
