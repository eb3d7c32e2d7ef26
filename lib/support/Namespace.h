//===- Namespace.h - fresh name generation ----------------------*- C++ -*-===//

#ifndef SVTRANSFORMS_SUPPORT_NAMESPACE_H
#define SVTRANSFORMS_SUPPORT_NAMESPACE_H

#endif // SVTRANSFORMS_SUPPORT_NAMESPACE_H
