//===- ExportVerilog.cpp - emit a design as SystemVerilog -----------------===//
//
// The design-level driver of the emitter. It reads the emission options,
// names the modules (external modules keep their Verilog names, the others
// get legal names unique in the design), prepares every module and prints
// them, then prints the output files. Everything is printed into memory
// first, so that a design with an error prints and writes nothing. The split
// export writes each file through a temporary file beside it and renames the
// temporaries only once all of them are written and the files they replace
// are kept under a second name, which puts them back when a rename fails.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Verilog/ExportVerilog.h"
#include "VerilogInternals.h"

#include "SVTransforms/ir/Emit/EmitOps.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "mlir/IR/Threading.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/Signals.h"

using namespace mlir;
using namespace trelvo;
using namespace trelvo::verilog;
using namespace trelvo::verilog::detail;

namespace {

/// A namespace that can also take names exactly as they are.
class ModuleNamespace : public Namespace {
public:
  /// Records `name` as used, whether or not it was known.
  void reserve(StringRef name) { record(name); }
};

/// One file of the output: its path relative to the output directory and its
/// contents.
struct OutputFile {
  std::string path;
  std::string contents;
  /// The `emit.file` it comes from, null for a module's file.
  Operation *source = nullptr;
  /// Where problems with the file are reported: its module's, `emit.file`'s
  /// or, for the file list, the design's location.
  LocationAttr loc;
};

/// Prepares and prints one design.
class DesignEmitter {
public:
  explicit DesignEmitter(ModuleOp design) { context.design = design; }

  /// Names and prepares everything; reports what cannot be emitted.
  LogicalResult prepare();

  /// The text of every module, in body order.
  LogicalResult printModules(SmallVectorImpl<OutputFile> &files);

  /// The contents of every output file, in body order.
  LogicalResult printFiles(SmallVectorImpl<OutputFile> &files);

  /// The module files in an order a compiler reads them: every module after
  /// the modules it instantiates.
  SmallVector<std::string> getCompileOrder();

private:
  LogicalResult collectTopLevel();
  void nameModules();
  LogicalResult addExternalModule(hw::HWModuleExternOp module);

  DesignContext context;
  ModuleNamespace moduleNames;
  SmallVector<hw::HWModuleOp> modules;
  SmallVector<emit::FileOp> outputFiles;
};

} // namespace

//===----------------------------------------------------------------------===//
// Preparation
//===----------------------------------------------------------------------===//

/// `name` as an identifier: itself when legal, else escaped (`\name `).
static StringRef getIdentifier(ModuleState &state, StringRef name) {
  if (isLegalName(name))
    return name;
  return state.escapedNames.emplace_back(("\\" + name + " ").str());
}

LogicalResult DesignEmitter::addExternalModule(hw::HWModuleExternOp module) {
  // The names of an external module are given: those that are no legal
  // identifiers are escaped rather than renamed. White space and control
  // characters cannot stand in an escaped identifier, so such a name cannot
  // be written at all.
  bool failed = false;
  auto check = [&](StringRef what, StringRef name) {
    if (isEscapableName(name))
      return;
    module.emitOpError("has ")
        << what << getQuotedName(name)
        << ", which cannot be written as a Verilog identifier";
    failed = true;
  };
  auto state = std::make_unique<ModuleState>();
  ModuleNames &names = state->public_;
  StringAttr verilogName = module.getVerilogNameAttr();
  StringRef moduleName =
      verilogName ? verilogName.getValue() : module.getSymName();
  check("the Verilog name ", moduleName);
  names.verilogName = getIdentifier(*state, moduleName);
  moduleNames.reserve(names.verilogName);
  for (const hw::PortInfo &port : module.getPortList()) {
    if (isZeroWidth(port.type)) {
      names.portNames.push_back({});
      continue;
    }
    check("port ", port.getName());
    names.portNames.push_back(getIdentifier(*state, port.getName()));
  }
  for (Attribute attr : module.getParameters()) {
    StringAttr name = cast<hw::ParamDeclAttr>(attr).getName();
    check("parameter ", name.getValue());
    names.parameterNames[name] = getIdentifier(*state, name.getValue());
  }
  context.moduleStates[module] = std::move(state);
  return failure(failed);
}

LogicalResult DesignEmitter::collectTopLevel() {
  bool failed = false;
  for (Operation &op : *context.design.getBody()) {
    if (auto module = dyn_cast<hw::HWModuleOp>(op)) {
      context.modules[module.getSymNameAttr()] = module;
      modules.push_back(module);
    } else if (auto module = dyn_cast<hw::HWModuleExternOp>(op)) {
      context.modules[module.getSymNameAttr()] = module;
      if (mlir::failed(addExternalModule(module)))
        failed = true;
    } else if (auto module = dyn_cast<hw::HWModuleGeneratedOp>(op)) {
      context.modules[module.getSymNameAttr()] = module;
      module.emitOpError("is a generated module, which must be replaced "
                         "(for example by hw-generator-callout) before "
                         "emission");
      failed = true;
    } else if (auto macro = dyn_cast<sv::MacroDeclOp>(op)) {
      context.macroNames[macro.getSymNameAttr()] = macro.getMacroIdentifier();
    } else if (auto file = dyn_cast<emit::FileOp>(op)) {
      outputFiles.push_back(file);
    } else if (!isa<hw::HWGeneratorSchemaOp>(op)) {
      op.emitOpError("cannot be emitted at the top level of a design");
      failed = true;
    }
  }
  return failure(failed);
}

void DesignEmitter::nameModules() {
  for (hw::HWModuleOp module : modules) {
    auto state = std::make_unique<ModuleState>();
    state->names = context.reserved;
    state->public_.verilogName =
        moduleNames.newName(sanitizeName(module.getSymName()));
    if (state->public_.verilogName != module.getSymName())
      reportRename(module.getLoc(), state->public_.verilogName, "module",
                   module.getSymName(), state->public_.verilogName);
    context.moduleStates[module] = std::move(state);
  }
}

/// Reports the first cycle of instances below `module`; `onPath` holds the
/// modules of the current path, `done` those known to be free of cycles.
static LogicalResult checkAcyclic(hw::HWModuleOp module,
                                  const DesignContext &context,
                                  SmallVectorImpl<Operation *> &onPath,
                                  DenseSet<Operation *> &done) {
  if (done.contains(module))
    return success();
  onPath.push_back(module);
  WalkResult result = module.walk([&](hw::InstanceOp instance) {
    auto target = dyn_cast_or_null<hw::HWModuleOp>(
        context.modules.lookup(instance.getReferencedModuleNameAttr()));
    if (!target)
      return WalkResult::advance();
    if (llvm::is_contained(onPath, target.getOperation())) {
      instance.emitOpError("instantiates @")
          << target.getSymName()
          << ", which holds this instance: Verilog has no recursive "
             "hierarchies";
      return WalkResult::interrupt();
    }
    return failed(checkAcyclic(target, context, onPath, done))
               ? WalkResult::interrupt()
               : WalkResult::advance();
  });
  onPath.pop_back();
  done.insert(module);
  return failure(result.wasInterrupted());
}

/// Reports what an output file holds besides verbatim text.
static LogicalResult checkFileBody(emit::FileOp file) {
  bool failed = false;
  for (Operation &op : *file.getBodyBlock())
    if (!isa<sv::VerbatimOp, sv::MacroDeclOp>(op)) {
      op.emitOpError("cannot be emitted in an output file; only verbatim "
                     "text can");
      failed = true;
    }
  return failure(failed);
}

LogicalResult DesignEmitter::prepare() {
  context.options = LoweringOptions::readFor(context.design);
  reserveWords(context.reserved);
  reserveWords(moduleNames);
  if (mlir::failed(collectTopLevel()))
    return failure();
  nameModules();
  bool failed = false;
  SmallVector<Operation *> onPath;
  DenseSet<Operation *> acyclic;
  for (hw::HWModuleOp module : modules)
    if (mlir::failed(checkAcyclic(module, context, onPath, acyclic)))
      return failure();
  for (emit::FileOp file : outputFiles)
    if (mlir::failed(checkFileBody(file)))
      failed = true;
  for (hw::HWModuleOp module : modules)
    if (mlir::failed(prepareModule(context, module)))
      failed = true;
  return failure(failed);
}

//===----------------------------------------------------------------------===//
// Printing
//===----------------------------------------------------------------------===//

LogicalResult DesignEmitter::printModules(SmallVectorImpl<OutputFile> &files) {
  size_t first = files.size();
  files.resize(first + modules.size());
  // Each module prints into its own string; the order of the output is the
  // order of the modules whatever thread printed them.
  LogicalResult result = failableParallelForEachN(
      context.design.getContext(), 0, modules.size(), [&](size_t i) {
        hw::HWModuleOp module = modules[i];
        OutputFile &file = files[first + i];
        file.path =
            (context.lookupState(module)->public_.verilogName + ".sv").str();
        file.loc = module.getLoc();
        llvm::raw_string_ostream os(file.contents);
        return printModule(context, module, os);
      });
  return result;
}

/// Checks that the path of `file` lies below the output directory.
static LogicalResult checkOutputPath(emit::FileOp file) {
  StringRef name = file.getFileName();
  // The file system ends a path at a NUL, and a line break would split the
  // file list and the marker line; no control character is a sound name.
  if (llvm::any_of(name, [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
      }))
    return file.emitOpError("has the path ")
           << getQuotedName(name) << ", which holds a control character";
  if (llvm::sys::path::is_absolute(name) ||
      llvm::sys::path::has_root_name(name))
    return file.emitOpError("has the absolute path '")
           << name << "'; output files must lie below the output directory";
  SmallString<128> normalized(name);
  llvm::sys::path::remove_dots(normalized, /*remove_dot_dot=*/true);
  StringRef firstComponent = *llvm::sys::path::begin(normalized);
  if (normalized.empty() || normalized == "." || firstComponent == "..")
    return file.emitOpError("has the path '")
           << name << "', which leaves the output directory";
  return success();
}

LogicalResult DesignEmitter::printFiles(SmallVectorImpl<OutputFile> &files) {
  bool failed = false;
  for (emit::FileOp file : outputFiles) {
    if (mlir::failed(checkOutputPath(file))) {
      failed = true;
      continue;
    }
    OutputFile &output = files.emplace_back();
    SmallString<128> normalized(file.getFileName());
    llvm::sys::path::remove_dots(normalized, /*remove_dot_dot=*/true);
    output.path = normalized.str().str();
    output.source = file;
    output.loc = file.getLoc();
    llvm::raw_string_ostream os(output.contents);
    if (mlir::failed(printFileBody(context, file, os)))
      failed = true;
  }
  return failure(failed);
}

SmallVector<std::string> DesignEmitter::getCompileOrder() {
  SmallVector<std::string> order;
  DenseSet<Operation *> visited;
  // Depth first over the instances, each module after what it instantiates.
  std::function<void(hw::HWModuleOp)> visit = [&](hw::HWModuleOp module) {
    if (!visited.insert(module).second)
      return;
    module.walk([&](hw::InstanceOp instance) {
      if (auto target = dyn_cast_or_null<hw::HWModuleOp>(
              context.modules.lookup(instance.getReferencedModuleNameAttr())))
        visit(target);
    });
    order.push_back(
        (context.lookupState(module)->public_.verilogName + ".sv").str());
  };
  for (hw::HWModuleOp module : modules)
    visit(module);
  return order;
}

//===----------------------------------------------------------------------===//
// Entry points
//===----------------------------------------------------------------------===//

std::string verilog::getFileMarker(StringRef fileName) {
  return ("// ----- 8< ----- FILE \"" + fileName + "\" ----- 8< -----").str();
}

namespace {
/// The files of a split export on their way into place: each written to a
/// temporary beside its target, the targets that exist kept under a backup
/// name, so that a failed rename can put back what was renamed before.
class FileCommit {
public:
  ~FileCommit();

  /// Writes `contents` to a temporary beside `target`.
  std::error_code prepare(StringRef target, StringRef contents);

  /// Keeps every existing target under a backup name (a hard link, else a
  /// copy); changes no target.
  std::error_code backUp(size_t &failed);

  /// Renames every temporary over its target. When one fails, every target
  /// renamed before gets its old file back, or is removed when it had none.
  std::error_code commit(size_t &failed);

private:
  struct Entry {
    std::string target, temporary, backup;
  };
  /// Removes `path` and stops removing it on a signal.
  static void discard(std::string &path);

  SmallVector<Entry> entries;
};
} // namespace

void FileCommit::discard(std::string &path) {
  if (path.empty())
    return;
  llvm::sys::fs::remove(path);
  llvm::sys::DontRemoveFileOnSignal(path);
  path.clear();
}

FileCommit::~FileCommit() {
  for (Entry &entry : entries) {
    discard(entry.temporary);
    // A backup left after a successful commit is an old file's second name.
    if (!entry.backup.empty())
      llvm::sys::fs::remove(entry.backup);
  }
}

std::error_code FileCommit::prepare(StringRef target, StringRef contents) {
  Entry &entry = entries.emplace_back();
  entry.target = target.str();
  if (std::error_code error = llvm::sys::fs::create_directories(
          llvm::sys::path::parent_path(target)))
    return error;
  int fd = -1;
  SmallString<256> temporary;
  if (std::error_code error = llvm::sys::fs::createUniqueFile(
          target + ".tmp-%%%%%%", fd, temporary))
    return error;
  entry.temporary = temporary.str().str();
  llvm::sys::RemoveFileOnSignal(entry.temporary);
  llvm::raw_fd_ostream os(fd, /*shouldClose=*/true);
  os << contents;
  os.close();
  if (os.has_error()) {
    std::error_code error = os.error();
    os.clear_error();
    return error;
  }
  return {};
}

std::error_code FileCommit::backUp(size_t &failed) {
  for (auto [index, entry] : llvm::enumerate(entries)) {
    llvm::sys::fs::file_status status;
    if (llvm::sys::fs::status(entry.target, status) ||
        !llvm::sys::fs::is_regular_file(status))
      continue;
    SmallString<256> backup;
    std::error_code error;
    for (int attempt = 0; attempt < 16; ++attempt) {
      llvm::sys::fs::createUniquePath(entry.target + ".bak-%%%%%%", backup,
                                      /*MakeAbsolute=*/false);
      error = llvm::sys::fs::create_hard_link(entry.target, backup);
      if (error != std::errc::file_exists)
        break;
    }
    if (error)
      error = llvm::sys::fs::copy_file(entry.target, backup);
    if (error) {
      llvm::sys::fs::remove(backup);
      failed = index;
      return error;
    }
    entry.backup = backup.str().str();
  }
  return {};
}

std::error_code FileCommit::commit(size_t &failed) {
  for (auto [index, entry] : llvm::enumerate(entries)) {
    std::error_code error =
        llvm::sys::fs::rename(entry.temporary, entry.target);
    if (!error) {
      llvm::sys::DontRemoveFileOnSignal(entry.temporary);
      entry.temporary.clear();
      continue;
    }
    failed = index;
    for (Entry &done : MutableArrayRef(entries).take_front(index)) {
      if (done.backup.empty()) {
        llvm::sys::fs::remove(done.target);
        continue;
      }
      if (!llvm::sys::fs::rename(done.backup, done.target))
        done.backup.clear();
    }
    return error;
  }
  return {};
}

/// Writes `files` below `directory`: each to a temporary beside its place,
/// then, once all are written and the files they replace are kept, renamed
/// into place. Any failure leaves the directory as it was.
static LogicalResult writeFiles(ModuleOp design, StringRef directory,
                                ArrayRef<OutputFile> files) {
  SmallVector<std::string> targets;
  FileCommit commit;
  // Reported at the location alone: the operation itself is no help.
  auto report = [&](size_t index, std::error_code error) {
    return mlir::emitError(files[index].loc, "cannot write '")
           << targets[index] << "': " << error.message();
  };
  for (auto [index, file] : llvm::enumerate(files)) {
    SmallString<256> target(directory);
    llvm::sys::path::append(target, file.path);
    targets.push_back(target.str().str());
    if (std::error_code error = commit.prepare(target, file.contents))
      return report(index, error);
  }
  size_t failed = 0;
  if (std::error_code error = commit.backUp(failed))
    return report(failed, error);
  if (std::error_code error = commit.commit(failed))
    return report(failed, error);
  return success();
}

/// True for the paths of output files that hold Verilog to compile.
static bool isVerilogSource(StringRef path) {
  StringRef extension = llvm::sys::path::extension(path);
  return extension == ".sv" || extension == ".v";
}

/// True for the paths of output files that hold Verilog text: sources and
/// the headers they include.
static bool isVerilogText(StringRef path) {
  StringRef extension = llvm::sys::path::extension(path);
  return isVerilogSource(path) || extension == ".svh" || extension == ".vh";
}

LogicalResult verilog::exportVerilog(ModuleOp design, raw_ostream &os,
                                     StringRef otherFilesDirectory) {
  DesignEmitter emitter(design);
  SmallVector<OutputFile> modules, files;
  if (failed(emitter.prepare()) || failed(emitter.printModules(modules)) ||
      failed(emitter.printFiles(files)))
    return failure();
  // The stream holds Verilog only: the other output files go into their own
  // files, or are named as left out.
  SmallVector<OutputFile> others;
  for (OutputFile &file : files)
    if (!isVerilogText(file.path))
      others.push_back(std::move(file));
  if (!otherFilesDirectory.empty() &&
      failed(writeFiles(design, otherFilesDirectory, others)))
    return failure();
  llvm::interleave(
      modules, os, [&](const OutputFile &file) { os << file.contents; }, "\n");
  for (const OutputFile &file : files)
    if (isVerilogText(file.path))
      os << "\n" << getFileMarker(file.path) << "\n" << file.contents;
  for (const OutputFile &file : others)
    os << "\n// Output file \"" << file.path << "\" holds no Verilog: "
       << (otherFilesDirectory.empty() ? "left out"
                                       : "written beside this file")
       << "\n";
  return success();
}

LogicalResult verilog::exportSplitVerilog(ModuleOp design,
                                          StringRef directory) {
  DesignEmitter emitter(design);
  SmallVector<OutputFile> files;
  if (failed(emitter.prepare()) || failed(emitter.printModules(files)) ||
      failed(emitter.printFiles(files)))
    return failure();

  // Every path once; the file list is ours.
  llvm::StringSet<> paths;
  paths.insert("filelist.f");
  bool failedPaths = false;
  for (const OutputFile &file : files) {
    if (paths.insert(file.path).second)
      continue;
    Operation *op = file.source ? file.source : design.getOperation();
    op->emitError("output file '") << file.path << "' is written twice";
    failedPaths = true;
  }
  if (failedPaths)
    return failure();

  OutputFile &fileList = files.emplace_back();
  fileList.path = "filelist.f";
  fileList.loc = design.getLoc();
  llvm::raw_string_ostream list(fileList.contents);
  for (const OutputFile &file : files)
    if (file.source && isVerilogSource(file.path))
      list << file.path << "\n";
  for (const std::string &path : emitter.getCompileOrder())
    list << path << "\n";
  return writeFiles(design, directory, files);
}
