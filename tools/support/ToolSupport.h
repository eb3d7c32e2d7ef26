//===- ToolSupport.h - what svt-opt and svt-translate share -----*- C++ -*-===//
//
// The command-line behaviour both drivers share: unknown flags and bad pass
// pipelines are errors with suggestions, help lists the tools' own options
// first and hides LLVM's code-generation options, an output file is written
// through a temporary renamed over it only on success, an interrupting
// signal removes what was being written and ends the tool with status
// 128+signal, and input that is empty or looks like Verilog is named.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_TOOLS_SUPPORT_TOOLSUPPORT_H
#define SVTRANSFORMS_TOOLS_SUPPORT_TOOLSUPPORT_H

#include "mlir/Support/LLVM.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/raw_ostream.h"

#include <memory>
#include <optional>
#include <string>

namespace trelvo::tools {

/// The category of the tool's own options.
llvm::cl::OptionCategory &getToolCategory();

/// The category of the MLIR options the tools offer.
llvm::cl::OptionCategory &getMLIRCategory();

/// The options registered so far; taken before MLIR registers its options,
/// so that `organizeOptions` can tell LLVM's options from MLIR's.
llvm::DenseSet<llvm::cl::Option *> snapshotOptions();

/// Puts every option registered since `before` that still lies in the
/// general category into the MLIR category, hides (as --help-hidden shows
/// them) every option outside the tool's, MLIR's and LLVM's generic
/// categories, and makes MLIR's diagnostics leave out the operation they are
/// on unless --mlir-print-op-on-diagnostic is given.
void organizeOptions(const llvm::DenseSet<llvm::cl::Option *> &before);

/// Records the argument of one of the project's passes: help lists them
/// first and suggestions prefer them.
void addOwnPass(llvm::StringRef argument);

/// The help overview of svt-opt: `title`, then the project's passes with
/// their options and defaults.
std::string describeOwnPasses(llvm::StringRef title);

/// Checks the arguments before LLVM parses them: a flag that is no option of
/// the tool is reported with the nearest option names, and the tool exits
/// with status 1. (LLVM's parser takes `--h...` for a request for help.)
void checkFlags(int argc, char **argv);

/// Checks the pass pipelines and pass options among the arguments, once
/// they are parsed (and pass plugins loaded): an unknown pass, an unknown
/// option of a pass or a value an enumerated option does not take is
/// reported with the nearest names, and the tool exits with status 1.
void checkPipelines(int argc, char **argv);

/// Makes SIGINT, SIGTERM and SIGHUP end the tool with status 128+signal
/// after the files registered with llvm::sys::RemoveFileOnSignal are
/// removed, also when the parent ignores the signal.
void installSignalHandlers();

/// An output file that appears only complete: a regular file is written to a
/// temporary beside it, which `commit` renames over it; a temporary not
/// committed is removed, also on an interrupting signal. "-" is stdout;
/// devices and pipes are written directly.
class OutputFile {
public:
  /// Opens `path`; null with `error` set when it cannot be written.
  static std::unique_ptr<OutputFile> open(llvm::StringRef path,
                                          std::string &error);
  ~OutputFile();

  llvm::raw_ostream &os() { return *stream; }

  /// Renames the temporary over the file; false with `error` set when the
  /// output could not be written.
  bool commit(std::string &error);

private:
  OutputFile() = default;

  std::string path;
  /// The temporary beside `path`, empty when writing directly.
  std::string temporary;
  std::unique_ptr<llvm::raw_fd_ostream> stream;
};

/// Where `buffer` looks like Verilog rather than MLIR: the offset of the
/// first token when the text starts, after comments, with a compiler
/// directive or a Verilog design unit.
std::optional<size_t> findVerilogStart(llvm::StringRef text);

/// The hint given for Verilog input.
inline constexpr llvm::StringLiteral verilogHint =
    "this looks like Verilog; the tools read MLIR, see svt-import-verilog";

/// Reports `message` as an error at `offset` of `buffer`, in the usual
/// "file:line:col: error:" form.
void reportAt(const llvm::MemoryBuffer &buffer, size_t offset,
              const llvm::Twine &message);

} // namespace trelvo::tools

#endif // SVTRANSFORMS_TOOLS_SUPPORT_TOOLSUPPORT_H
