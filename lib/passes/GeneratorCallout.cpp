//===- GeneratorCallout.cpp - Run generator programs for generated modules ===//
//
// This pass hands each `hw.module.generated` of the chosen generator schema
// to an outside generator program. The program receives the module's Verilog
// name and the schema's required attributes on its command line; the first
// line it prints names the files it produced. The generated module is then
// replaced by a `hw.module.extern` with the same name and ports whose
// "filenames" attribute holds that line, and the generated module's
// parameters, so that instances setting them still verify. The program's
// output goes to a file in a directory that the pass creates for itself and
// that only its owner can enter, so that nobody can swap the file for a link
// between the steps. Problems are reported as errors on the operation
// concerned and the pass goes on with the next module; it never fails the
// pipeline.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/Passes.h"

#include "SVTransforms/ir/HW/HWOps.h"

#include "mlir/IR/AttrTypeSubElements.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/Process.h"
#include "llvm/Support/Program.h"

#include <optional>
#include <string>

namespace trelvo::sv {
#define GEN_PASS_DEF_HWGENERATORCALLOUTPASS
#include "SVTransforms/Passes.h.inc"
} // namespace trelvo::sv

using namespace mlir;
using namespace trelvo;

namespace {
struct HWGeneratorCalloutPass
    : public sv::impl::HWGeneratorCalloutPassBase<HWGeneratorCalloutPass> {
  using Base::Base;

  void runOnOperation() override;

private:
  /// Runs the generator for one generated module and replaces the module by
  /// an external module on success. Reports every problem on the module and
  /// leaves it in place.
  void processGenerated(hw::HWModuleGeneratedOp generatedOp,
                        hw::HWGeneratorSchemaOp schema, StringRef programPath,
                        ArrayRef<StringRef> argumentPieces);

  /// Creates the file the program's output goes to, inside `privateDir`,
  /// which is created first when the run has none yet. Reports on
  /// `generatedOp` and fails when either cannot be created.
  LogicalResult createOutputFile(hw::HWModuleGeneratedOp generatedOp,
                                 SmallVectorImpl<char> &outputPath);

  /// Generated modules whose external module took a Verilog name other than
  /// their symbol: old symbol to new symbol, for the instances to follow.
  DenseMap<StringAttr, StringAttr> renamedModules;

  /// The run's private directory below the temporary directory, made when
  /// the first output file is needed; empty before.
  SmallString<128> privateDir;
};
} // namespace

/// Returns the command-line text of a required attribute's value: integers as
/// unsigned decimal of their zero-extended low 64 bits, strings unchanged.
/// Returns std::nullopt for any other kind of attribute.
static std::optional<std::string> getArgumentText(Attribute attr) {
  if (auto intAttr = dyn_cast<IntegerAttr>(attr))
    return llvm::utostr(intAttr.getValue().zextOrTrunc(64).getZExtValue());
  if (auto strAttr = dyn_cast<StringAttr>(attr))
    return strAttr.getValue().str();
  return std::nullopt;
}

/// Creates a new directory below the system's temporary directory that only
/// its owner may enter. The directory is created exclusively: a name that
/// exists already, as anything (a link included), is never used.
static std::error_code createPrivateDirectory(SmallVectorImpl<char> &path) {
  SmallString<128> model;
  llvm::sys::path::system_temp_directory(/*erasedOnReboot=*/true, model);
  llvm::sys::path::append(model, "generatorCalloutTemp-%%%%%%");
  std::error_code error;
  for (int attempt = 0; attempt != 128; ++attempt) {
    llvm::sys::fs::createUniquePath(model, path, /*MakeAbsolute=*/false);
    error = llvm::sys::fs::create_directory(path, /*IgnoreExisting=*/false,
                                            llvm::sys::fs::owner_all);
    if (error != std::errc::file_exists)
      return error;
  }
  return error;
}

LogicalResult
HWGeneratorCalloutPass::createOutputFile(hw::HWModuleGeneratedOp generatedOp,
                                         SmallVectorImpl<char> &outputPath) {
  if (privateDir.empty()) {
    SmallString<128> dir;
    if (createPrivateDirectory(dir))
      return generatedOp.emitError(
          "cannot generate a unique temporary file name");
    privateDir = dir;
  }
  // The file is created exclusively and accessible to its owner only; it is
  // kept after the run.
  SmallString<128> model(privateDir);
  llvm::sys::path::append(model, "generatorCalloutTemp-%%%%%%");
  int outputFD;
  if (llvm::sys::fs::createUniqueFile(
          model, outputFD, outputPath, llvm::sys::fs::OF_None,
          llvm::sys::fs::owner_read | llvm::sys::fs::owner_write))
    return generatedOp.emitError(
        "cannot generate a unique temporary file name");
  llvm::sys::Process::SafelyCloseFileDescriptor(outputFD);
  return success();
}

void HWGeneratorCalloutPass::processGenerated(
    hw::HWModuleGeneratedOp generatedOp, hw::HWGeneratorSchemaOp schema,
    StringRef programPath, ArrayRef<StringRef> argumentPieces) {
  StringAttr verilogName = generatedOp.getVerilogModuleNameAttr();

  // The argument strings are owned here; the program receives references.
  SmallVector<std::string> arguments;
  arguments.push_back(programPath.str());
  for (StringRef piece : argumentPieces)
    arguments.push_back(piece.str());
  arguments.push_back("--moduleName");
  arguments.push_back(verilogName.getValue().str());

  for (auto name : schema.getRequiredAttrs().getAsRange<StringAttr>()) {
    Attribute value = generatedOp->getAttr(name);
    if (!value) {
      generatedOp.emitError()
          << "portname attribute " << name.getValue()
          << " is missing on the rtl.module.generated operation.";
      return;
    }
    std::optional<std::string> text = getArgumentText(value);
    if (!text) {
      generatedOp.emitError()
          << "portname attribute " << name.getValue()
          << " value specified on the rtl.module.generated operation is not "
             "handled, only integer and string types supported.";
      return;
    }
    arguments.push_back(("--" + name.getValue()).str());
    arguments.push_back(std::move(*text));
  }

  // The external module is named by the Verilog name. When that differs from
  // the generated module's symbol it must not collide with another symbol of
  // the design; instances of the module are redirected after the walk.
  StringAttr symName = generatedOp.getSymNameAttr();
  if (verilogName.getValue().empty()) {
    generatedOp.emitError() << "cannot replace the generated module by an "
                               "external module: its Verilog name is empty";
    return;
  }
  if (verilogName != symName &&
      SymbolTable::lookupSymbolIn(generatedOp->getParentOp(), verilogName)) {
    generatedOp.emitError()
        << "cannot replace the generated module by an "
           "external module named '"
        << verilogName.getValue() << "': the name is already taken";
    return;
  }

  // The program writes its output through the path, and the pass reads it
  // back through the path: only a directory nobody else can enter keeps the
  // path from being swapped in between.
  SmallString<128> outputPath;
  if (failed(createOutputFile(generatedOp, outputPath)))
    return;

  SmallVector<StringRef> argumentRefs(arguments.begin(), arguments.end());
  std::optional<StringRef> redirects[] = {std::nullopt, outputPath.str(),
                                          std::nullopt};
  int result = llvm::sys::ExecuteAndWait(programPath, argumentRefs,
                                         /*Env=*/std::nullopt, redirects);
  if (result != 0) {
    generatedOp.emitError("execution of '" + programPath + "' failed");
    return;
  }

  auto buffer = llvm::MemoryBuffer::getFile(outputPath, /*IsText=*/false,
                                            /*RequiresNullTerminator=*/true,
                                            /*IsVolatile=*/false);
  if (!buffer) {
    generatedOp.emitError("execution of '" + programPath +
                          "' did not produce any output file named '" +
                          outputPath + "'");
    return;
  }
  StringRef fileNames = (*buffer)->getBuffer().split('\n').first;

  OpBuilder builder(generatedOp);
  auto externOp = hw::HWModuleExternOp::create(
      builder, generatedOp.getLoc(), verilogName, generatedOp.getPortList(),
      /*verilogName=*/StringRef(), generatedOp.getParameters(),
      /*attributes=*/{});
  externOp->setAttr("filenames", builder.getStringAttr(fileNames));
  generatedOp.erase();
  if (verilogName != symName)
    renamedModules[symName] = verilogName;
}

void HWGeneratorCalloutPass::runOnOperation() {
  ModuleOp root = getOperation();
  privateDir.clear();

  SmallVector<StringRef> argumentPieces;
  StringRef(generatorExecutableArguments)
      .split(argumentPieces, ';', /*MaxSplit=*/-1, /*KeepEmpty=*/true);

  StringRef programName = llvm::sys::path::filename(generatorExecutable);
  StringRef programDir = llvm::sys::path::parent_path(generatorExecutable);

  // Look in the program's own directory first, then on the search path. An
  // empty name cannot be looked up at all and is reported as not found.
  std::string programPath;
  if (!programName.empty()) {
    auto found = llvm::sys::findProgramByName(programName, {programDir});
    if (!found)
      found = llvm::sys::findProgramByName(programName);
    if (found)
      programPath = std::move(*found);
  }
  if (programPath.empty()) {
    root.emitError() << "cannot find executable '" << programName
                     << "' in path '" << programDir << "'";
    return;
  }

  // A schema name that no schema has selects nothing: the run is a no-op,
  // which the user is told of rather than left to guess.
  if (llvm::none_of(root.getOps<hw::HWGeneratorSchemaOp>(),
                    [&](hw::HWGeneratorSchemaOp schema) {
                      return schema.getDescriptor() == schemaName;
                    })) {
    mlir::emitWarning(root.getLoc())
        << "no hw.generator.schema of the design has the name '" << schemaName
        << "'; hw-generator-callout generates nothing";
    return;
  }

  for (auto generatedOp :
       llvm::make_early_inc_range(root.getOps<hw::HWModuleGeneratedOp>())) {
    auto schema = dyn_cast_or_null<hw::HWGeneratorSchemaOp>(
        generatedOp.getGeneratorKindOp());
    if (!schema || schema.getDescriptor() != schemaName)
      continue;
    processGenerated(generatedOp, schema, programPath, argumentPieces);
  }

  // Every reference to a renamed module (instances, symbol lists of verbatim
  // text) follows it to its new name, in one walk.
  if (renamedModules.empty())
    return;
  AttrTypeReplacer replacer;
  replacer.addReplacement([&](SymbolRefAttr ref) -> std::optional<Attribute> {
    auto it = renamedModules.find(ref.getRootReference());
    if (it == renamedModules.end())
      return std::nullopt;
    return SymbolRefAttr::get(it->second, ref.getNestedReferences());
  });
  replacer.recursivelyReplaceElementsIn(root);
  renamedModules.clear();
}
