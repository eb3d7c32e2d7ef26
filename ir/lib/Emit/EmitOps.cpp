//===- EmitOps.cpp - emit dialect operations ------------------------------===//
//
// The emit dialect's registration and the builders of `emit.file`, which fill
// the new file's body through a callback run with the builder inside it.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Emit/EmitOps.h"

using namespace mlir;
using namespace trelvo::emit;

#include "SVTransforms/ir/Emit/EmitDialect.cpp.inc"

void EmitDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "SVTransforms/ir/Emit/EmitOps.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// FileOp
//===----------------------------------------------------------------------===//

/// Adds the body block to `state` and runs `bodyCtor` with `builder` placed
/// inside it; the builder's insertion point is restored afterwards.
static void buildFileBody(OpBuilder &builder, OperationState &state,
                          const std::function<void()> &bodyCtor) {
  Region *body = state.addRegion();
  Block *block = new Block();
  body->push_back(block);
  if (!bodyCtor)
    return;
  OpBuilder::InsertionGuard guard(builder);
  builder.setInsertionPointToStart(block);
  bodyCtor();
}

void FileOp::build(OpBuilder &builder, OperationState &state,
                   StringRef fileName, const std::function<void()> &bodyCtor) {
  state.getOrAddProperties<Properties>().file_name =
      builder.getStringAttr(fileName);
  buildFileBody(builder, state, bodyCtor);
}

void FileOp::build(OpBuilder &builder, OperationState &state,
                   StringRef fileName, StringRef symName,
                   const std::function<void()> &bodyCtor) {
  Properties &props = state.getOrAddProperties<Properties>();
  props.file_name = builder.getStringAttr(fileName);
  props.sym_name = builder.getStringAttr(symName);
  buildFileBody(builder, state, bodyCtor);
}

/// An empty symbol name would print as nothing that parses back.
LogicalResult FileOp::verify() {
  if (auto name = getSymNameAttr(); name && name.getValue().empty())
    return emitOpError("needs a non-empty symbol name");
  return success();
}

/// A file needs a symbol only when something refers to it.
bool FileOp::isOptionalSymbol() { return true; }

RegionKind FileOp::getRegionKind(unsigned index) { return RegionKind::Graph; }

#define GET_OP_CLASSES
#include "SVTransforms/ir/Emit/EmitOps.cpp.inc"
