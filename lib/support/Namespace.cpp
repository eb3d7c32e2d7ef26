//===- Namespace.cpp - fresh name generation --------------------------------===//

#include "Namespace.h"
