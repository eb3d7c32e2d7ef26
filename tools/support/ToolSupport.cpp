//===- ToolSupport.cpp - what svt-opt and svt-translate share -------------===//
//
// Checks of the command line ahead of LLVM's parser, the organisation of
// the help, atomically committed output files, interrupting signals and the
// recognition of Verilog input.
//
//===----------------------------------------------------------------------===//

#include "ToolSupport.h"

#include "mlir/Pass/Pass.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Pass/PassRegistry.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/Signals.h"
#include "llvm/Support/SourceMgr.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace llvm;
using namespace trelvo::tools;

//===----------------------------------------------------------------------===//
// Option categories and help
//===----------------------------------------------------------------------===//

cl::OptionCategory &trelvo::tools::getToolCategory() {
  static cl::OptionCategory category("SVTransforms options");
  return category;
}

cl::OptionCategory &trelvo::tools::getMLIRCategory() {
  static cl::OptionCategory category("MLIR options");
  return category;
}

DenseSet<cl::Option *> trelvo::tools::snapshotOptions() {
  DenseSet<cl::Option *> options;
  for (auto &entry : cl::getRegisteredOptions())
    options.insert(entry.second);
  return options;
}

/// True for the categories whose options --help shows.
static bool isShownCategory(const cl::OptionCategory *category) {
  return category == &getToolCategory() || category == &getMLIRCategory() ||
         category->getName() == "Generic Options" ||
         category->getName() == "Color Options";
}

void trelvo::tools::organizeOptions(const DenseSet<cl::Option *> &before) {
  DenseMap<StringRef, cl::Option *> &options = cl::getRegisteredOptions();
  for (auto &entry : options) {
    cl::Option *option = entry.second;
    if (!before.contains(option) &&
        llvm::is_contained(option->Categories, &cl::getGeneralCategory()))
      option->addCategory(getMLIRCategory());
  }
  // Hidden rather than really hidden, so that --help-hidden and
  // --help-list-hidden still show every option.
  for (auto &entry : options) {
    cl::Option *option = entry.second;
    if (option->getOptionHiddenFlag() == cl::NotHidden &&
        llvm::none_of(option->Categories, isShownCategory))
      option->setHiddenFlag(cl::Hidden);
  }
  // An operation printed in generic form under every diagnostic buries the
  // message; it is printed only when asked for.
  auto printOp = options.find("mlir-print-op-on-diagnostic");
  if (printOp != options.end())
    static_cast<cl::opt<bool> *>(printOp->second)->setInitialValue(false);
}

/// The arguments of the project's passes, in registration order.
static SmallVector<std::string> &getOwnPasses() {
  static SmallVector<std::string> passes;
  return passes;
}

void trelvo::tools::addOwnPass(StringRef argument) {
  getOwnPasses().push_back(argument.str());
}

/// A fresh instance of the pass `info` registers, null for pass pipelines.
static std::unique_ptr<mlir::OpPassManager>
instantiate(const mlir::PassRegistryEntry &info) {
  auto pm = std::make_unique<mlir::OpPassManager>();
  if (failed(info.addToPipeline(*pm, "",
                                [](const Twine &) { return mlir::failure(); })))
    return nullptr;
  if (pm->size() != 1)
    return nullptr;
  return pm;
}

/// The textual form of the pass `info` registers with its default options,
/// `name{option=default ...}`, or just the name.
static std::string getDefaultForm(const mlir::PassInfo &info) {
  std::string text;
  raw_string_ostream os(text);
  if (std::unique_ptr<mlir::OpPassManager> pm = instantiate(info))
    pm->begin()->printAsTextualPipeline(os);
  else
    os << info.getPassArgument();
  return text;
}

std::string trelvo::tools::describeOwnPasses(StringRef title) {
  std::string text;
  raw_string_ostream os(text);
  os << title << "\n\nSVTransforms passes (as --NAME, or in --pass-pipeline; "
     << "the options with their defaults in braces):\n";
  for (const std::string &name : getOwnPasses()) {
    const mlir::PassInfo *info = mlir::PassInfo::lookup(name);
    if (!info)
      continue;
    os << "  " << getDefaultForm(*info) << "\n      "
       << info->getPassDescription() << "\n";
  }
  return text;
}

//===----------------------------------------------------------------------===//
// Suggestions
//===----------------------------------------------------------------------===//

/// The names nearest to `name`: those of `preferred` at the smallest
/// distance, then those of `others` at theirs, each within a distance that
/// grows with the name's length.
static SmallVector<std::string> getNearest(StringRef name,
                                           ArrayRef<std::string> preferred,
                                           ArrayRef<std::string> others) {
  unsigned limit = std::max<unsigned>(2, name.size() / 3);
  SmallVector<std::string> nearest;
  for (ArrayRef<std::string> names : {preferred, others}) {
    unsigned best = limit + 1;
    SmallVector<std::string> found;
    for (const std::string &candidate : names) {
      unsigned distance = name.edit_distance(candidate, true, limit);
      if (distance > limit || distance > best)
        continue;
      if (distance < best)
        found.clear();
      best = distance;
      if (!llvm::is_contained(found, candidate) &&
          !llvm::is_contained(nearest, candidate))
        found.push_back(candidate);
    }
    llvm::sort(found);
    nearest.append(found.begin(), found.end());
  }
  if (nearest.size() > 4)
    nearest.resize(4);
  return nearest;
}

/// "; did you mean A, B or C?", empty without suggestions. As flags, names
/// get "--", or "-" when they are one letter long.
static std::string didYouMean(ArrayRef<std::string> names,
                              bool asFlags = false) {
  if (names.empty())
    return "";
  std::string text = "; did you mean ";
  for (auto [i, name] : llvm::enumerate(names)) {
    if (i)
      text += i + 1 == names.size() ? " or " : ", ";
    if (asFlags)
      text += name.size() == 1 ? "-" : "--";
    text += name;
  }
  return text + "?";
}

static std::string toolName;

/// Reports `message` as an error of the tool.
static void reportError(const Twine &message) {
  errs() << toolName << ": error: " << message << "\n";
}

//===----------------------------------------------------------------------===//
// Pass pipelines
//===----------------------------------------------------------------------===//

namespace {
/// One option of a pass: its name, default and, for an enumerated option,
/// the values it takes.
struct PassOption {
  std::string name;
  std::string defaultValue;
  SmallVector<std::string> values;
};
} // namespace

/// Calls `print`, which writes to llvm::outs(), and returns what it wrote.
/// MLIR prints a pass's help, which alone lists the values of enumerated
/// options, to the standard output only.
static std::string captureStandardOutput(function_ref<void()> print) {
  outs().flush();
  std::FILE *file = std::tmpfile();
  if (!file)
    return "";
  int saved = dup(STDOUT_FILENO);
  if (saved < 0 || dup2(fileno(file), STDOUT_FILENO) < 0) {
    std::fclose(file);
    return "";
  }
  print();
  outs().flush();
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::string text;
  std::rewind(file);
  char chunk[4096];
  while (size_t read = std::fread(chunk, 1, sizeof(chunk), file))
    text.append(chunk, read);
  std::fclose(file);
  return text;
}

/// Splits option text `a=1 b={x y} c` into its entries.
static SmallVector<StringRef> splitOptions(StringRef text) {
  SmallVector<StringRef> entries;
  size_t start = 0, depth = 0;
  char quote = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    char c = i < text.size() ? text[i] : ' ';
    if (quote) {
      if (c == quote)
        quote = 0;
      continue;
    }
    if (c == '"' || c == '\'')
      quote = c;
    else if (c == '{')
      ++depth;
    else if (c == '}' && depth)
      --depth;
    else if (isSpace(c) && !depth) {
      StringRef entry = text.slice(start, i).trim();
      if (!entry.empty())
        entries.push_back(entry);
      start = i + 1;
    }
  }
  return entries;
}

/// The options of the pass `info` registers; nullopt when they cannot be
/// found out.
static std::optional<SmallVector<PassOption>>
getPassOptions(const mlir::PassInfo &info) {
  std::unique_ptr<mlir::OpPassManager> pm = instantiate(info);
  if (!pm)
    return std::nullopt;
  SmallVector<PassOption> options;
  std::string form;
  raw_string_ostream os(form);
  pm->begin()->printAsTextualPipeline(os);
  StringRef text(form);
  size_t open = text.find('{');
  if (open != StringRef::npos && text.ends_with("}")) {
    for (StringRef entry :
         splitOptions(text.slice(open + 1, text.size() - 1))) {
      auto [name, value] = entry.split('=');
      options.push_back({name.str(), value.str(), {}});
    }
  }
  // The values of enumerated options: lines "=value" below their option.
  std::string help = captureStandardOutput(
      [&] { info.printHelpStr(/*indent=*/0, info.getOptionWidth() + 8); });
  PassOption *current = nullptr;
  SmallVector<StringRef> lines;
  StringRef(help).split(lines, '\n');
  for (StringRef line : lines) {
    StringRef trimmed = line.trim();
    if (trimmed.consume_front("--")) {
      StringRef name = trimmed.take_until(
          [](char c) { return c == '=' || c == ' ' || c == '\t'; });
      current = nullptr;
      for (PassOption &option : options)
        if (option.name == name)
          current = &option;
      continue;
    }
    if (current && trimmed.consume_front("=")) {
      StringRef value = trimmed.take_until(isSpace);
      if (!value.empty() && value != "<empty>")
        current->values.push_back(value.str());
    }
  }
  return options;
}

/// The names of every registered pass and pass pipeline: the literal names
/// of the option that lists the passes.
static SmallVector<std::string> getRegisteredPassNames() {
  SmallVector<std::string> names;
  DenseMap<StringRef, cl::Option *> &options = cl::getRegisteredOptions();
  cl::Option *passList = nullptr;
  for (const std::string &own : getOwnPasses())
    if (auto it = options.find(own); it != options.end())
      passList = it->second;
  for (auto &entry : options) {
    StringRef name = entry.first;
    if (entry.second == passList || mlir::PassInfo::lookup(name) ||
        mlir::PassPipelineInfo::lookup(name))
      names.push_back(name.str());
  }
  llvm::sort(names);
  return names;
}

/// Checks option text `text` of pass `name`; reports each problem.
static bool checkPassOptions(StringRef name, StringRef text) {
  const mlir::PassInfo *info = mlir::PassInfo::lookup(name);
  if (!info)
    return true;
  std::optional<SmallVector<PassOption>> options = getPassOptions(*info);
  if (!options)
    return true;
  SmallVector<std::string> names;
  std::string listing;
  for (const PassOption &option : *options) {
    names.push_back(option.name);
    if (!listing.empty())
      listing += ", ";
    listing += option.name + " (default: " +
               (option.defaultValue.empty() ? "none" : option.defaultValue) +
               ")";
  }
  bool ok = true;
  for (StringRef entry : splitOptions(text)) {
    auto [key, value] = entry.split('=');
    const PassOption *option = llvm::find_if(
        *options, [&](const PassOption &o) { return o.name == key; });
    if (option == options->end()) {
      if (options->empty())
        reportError("pass '" + name + "' takes no options, but was given '" +
                    key + "'");
      else
        reportError("pass '" + name + "' has no option '" + key + "'" +
                    didYouMean(getNearest(key, names, {})) +
                    "\n  its options: " + listing);
      ok = false;
      continue;
    }
    if (option->values.empty() || !entry.contains('=') ||
        llvm::is_contained(option->values, value))
      continue;
    reportError("'" + value + "' is no value of option '" + key +
                "' of pass '" + name + "'" +
                didYouMean(getNearest(value, option->values, {})) +
                "\n  its values: " + llvm::join(option->values, ", "));
    ok = false;
  }
  return ok;
}

namespace {
/// Reads a textual pass pipeline far enough to check its pass names and
/// options; its syntax is left to MLIR's parser.
class PipelineChecker {
public:
  explicit PipelineChecker(StringRef text) : text(text) {}

  /// Checks the whole pipeline; false when something was reported.
  bool check() {
    checkElements();
    return ok;
  }

private:
  void skipSpaces() {
    while (pos < text.size() && isSpace(text[pos]))
      ++pos;
  }

  bool peek(char c) {
    skipSpaces();
    return pos < text.size() && text[pos] == c;
  }

  /// The text between a brace at `pos` and its partner; moves past it.
  /// Nullopt when the brace is not closed.
  std::optional<StringRef> readBraces() {
    size_t start = ++pos, depth = 1;
    char quote = 0;
    for (; pos < text.size(); ++pos) {
      char c = text[pos];
      if (quote) {
        if (c == quote)
          quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '{') {
        ++depth;
      } else if (c == '}' && --depth == 0) {
        return text.slice(start, pos++);
      }
    }
    return std::nullopt;
  }

  /// Prints where in the pipeline a problem lies.
  void showAt(size_t offset) {
    errs() << "  " << text << "\n  " << std::string(offset, ' ') << "^\n";
  }

  void checkElements() {
    while (true) {
      skipSpaces();
      size_t start = pos;
      while (pos < text.size() && !StringRef("(){},").contains(text[pos]) &&
             !isSpace(text[pos]))
        ++pos;
      StringRef name = text.slice(start, pos);
      if (name.empty())
        return;
      std::optional<StringRef> options;
      bool hasOptions = peek('{');
      if (hasOptions && !(options = readBraces()))
        return;
      if (peek('(')) {
        // An operation name anchoring a nested pipeline.
        ++pos;
        checkElements();
        if (!peek(')'))
          return;
        ++pos;
      } else if (!mlir::PassInfo::lookup(name) &&
                 !mlir::PassPipelineInfo::lookup(name)) {
        reportError("unknown pass '" + name + "' in the pipeline" +
                    didYouMean(getNearest(name, getOwnPasses(),
                                          getRegisteredPassNames())));
        showAt(start);
        ok = false;
      } else if (hasOptions && !checkPassOptions(name, *options)) {
        showAt(start);
        ok = false;
      }
      if (!peek(','))
        return;
      ++pos;
    }
  }

  StringRef text;
  size_t pos = 0;
  bool ok = true;
};
} // namespace

//===----------------------------------------------------------------------===//
// Arguments
//===----------------------------------------------------------------------===//

/// Reports the unknown flag `arg` named `name`, with the nearest options.
static void reportUnknownFlag(StringRef arg, StringRef name) {
  SmallVector<std::string> shown, hidden;
  DenseMap<StringRef, cl::Option *> &options = cl::getRegisteredOptions();
  for (auto &entry : options) {
    if (entry.first.empty())
      continue;
    bool visible = entry.second->getOptionHiddenFlag() == cl::NotHidden;
    (visible ? shown : hidden).push_back(entry.first.str());
  }
  // The project's passes come first among the shown names.
  SmallVector<std::string> preferred(getOwnPasses());
  for (std::string &option : shown)
    if (!llvm::is_contained(preferred, option))
      preferred.push_back(option);
  SmallVector<std::string> nearest = getNearest(name, preferred, {});
  if (nearest.empty())
    nearest = getNearest(name, hidden, {});
  std::string message = "unknown option '" + arg.str() + "'";
  if (nearest.empty())
    message += "; see '" + toolName + " --help'";
  else
    message += didYouMean(nearest, /*asFlags=*/true);
  reportError(message);
}

/// Calls `check` with the name, the value (empty when there is none, with
/// `hasValue` false) and the cl::Option (null when unknown) of each flag, and
/// the index of its value in argv when the value is a separate argument.
static void
forEachFlag(int argc, char **argv,
            function_ref<void(StringRef arg, StringRef name, StringRef value,
                              bool hasValue, cl::Option *option)>
                check) {
  DenseMap<StringRef, cl::Option *> &options = cl::getRegisteredOptions();
  for (int i = 1; i < argc; ++i) {
    StringRef arg = argv[i];
    if (arg == "--")
      break;
    if (!arg.starts_with("-") || arg == "-")
      continue;
    StringRef body = arg.drop_front(arg.starts_with("--") ? 2 : 1);
    auto [name, value] = body.split('=');
    bool hasValue = body.contains('=');
    // LLVM adds its default "-h" (for --help) only while parsing.
    if (name == "h")
      continue;
    cl::Option *option = options.lookup(name);
    if (option && !hasValue &&
        option->getValueExpectedFlag() == cl::ValueRequired && i + 1 < argc) {
      value = argv[++i];
      hasValue = true;
    }
    check(arg, name, value, hasValue, name.empty() ? nullptr : option);
  }
}

void trelvo::tools::checkFlags(int argc, char **argv) {
  toolName = sys::path::filename(argv[0]).str();
  bool ok = true;
  forEachFlag(
      argc, argv,
      [&](StringRef arg, StringRef name, StringRef, bool, cl::Option *option) {
        if (option)
          return;
        reportUnknownFlag(arg, name);
        ok = false;
      });
  if (!ok)
    std::exit(EXIT_FAILURE);
}

void trelvo::tools::checkPipelines(int argc, char **argv) {
  toolName = sys::path::filename(argv[0]).str();
  bool ok = true;
  forEachFlag(argc, argv,
              [&](StringRef, StringRef name, StringRef value, bool hasValue,
                  cl::Option *) {
                if (name == "pass-pipeline" || name == "p") {
                  if (!PipelineChecker(value).check())
                    ok = false;
                } else if (hasValue && mlir::PassInfo::lookup(name) &&
                           !checkPassOptions(name, value)) {
                  ok = false;
                }
              });
  if (!ok)
    std::exit(EXIT_FAILURE);
}

//===----------------------------------------------------------------------===//
// Signals
//===----------------------------------------------------------------------===//

static const int interruptSignals[] = {SIGINT, SIGTERM, SIGHUP};
static struct sigaction previousActions[std::size(interruptSignals)];
static volatile std::sig_atomic_t caughtSignal = 0;

/// Called by LLVM's handler once it removed the files to remove.
static void exitAfterSignal() { _exit(128 + caughtSignal); }

/// Hands the signal to LLVM's handler, which removes the files registered for
/// removal and calls `exitAfterSignal`; exits itself if that handler returns.
static void onInterrupt(int signal, siginfo_t *info, void *context) {
  caughtSignal = signal;
  for (auto [i, interrupt] : llvm::enumerate(interruptSignals)) {
    if (interrupt != signal)
      continue;
    const struct sigaction &previous = previousActions[i];
    if (previous.sa_flags & SA_SIGINFO) {
      if (previous.sa_sigaction)
        previous.sa_sigaction(signal, info, context);
    } else if (previous.sa_handler != SIG_DFL &&
               previous.sa_handler != SIG_IGN) {
      previous.sa_handler(signal);
    }
  }
  _exit(128 + signal);
}

void trelvo::tools::installSignalHandlers() {
  // Also registers LLVM's handlers, which ours come in front of.
  sys::SetInterruptFunction(exitAfterSignal);
  for (auto [i, signal] : llvm::enumerate(interruptSignals)) {
    struct sigaction action = {};
    action.sa_sigaction = onInterrupt;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &previousActions[i]);
  }
}

//===----------------------------------------------------------------------===//
// Output files
//===----------------------------------------------------------------------===//

std::unique_ptr<OutputFile> OutputFile::open(StringRef path,
                                             std::string &error) {
  std::unique_ptr<OutputFile> file(new OutputFile());
  file->path = path.str();
  std::error_code code;
  sys::fs::file_status status;
  bool exists = !sys::fs::status(path, status);
  if (path == "-" || (exists && !sys::fs::is_regular_file(status))) {
    file->stream = std::make_unique<raw_fd_ostream>(path, code);
    if (code) {
      error = "cannot open output file '" + path.str() + "': " + code.message();
      return nullptr;
    }
    return file;
  }
  // A link is followed, so that the file it names is replaced.
  SmallString<256> target(path);
  if (exists)
    (void)sys::fs::real_path(path, target);
  file->path = target.str().str();
  int fd = -1;
  SmallString<256> temporary;
  // The interrupting signals wait until the temporary is registered for
  // removal, so that none can leave it behind.
  sigset_t interrupts, previous;
  sigemptyset(&interrupts);
  for (int signal : interruptSignals)
    sigaddset(&interrupts, signal);
  sigprocmask(SIG_BLOCK, &interrupts, &previous);
  code = sys::fs::createUniqueFile(target + ".tmp-%%%%%%", fd, temporary);
  if (!code)
    sys::RemoveFileOnSignal(temporary);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  if (code) {
    error = "cannot open output file '" + path.str() + "': " + code.message();
    return nullptr;
  }
  file->temporary = temporary.str().str();
  if (exists)
    (void)sys::fs::setPermissions(fd, status.permissions());
  file->stream = std::make_unique<raw_fd_ostream>(fd, /*shouldClose=*/true);
  return file;
}

OutputFile::~OutputFile() {
  if (stream) {
    stream->close();
    stream->clear_error();
  }
  if (!temporary.empty()) {
    sys::fs::remove(temporary);
    sys::DontRemoveFileOnSignal(temporary);
  }
}

bool OutputFile::commit(std::string &error) {
  if (temporary.empty()) {
    stream->flush();
  } else {
    stream->close();
  }
  if (stream->has_error()) {
    error = "cannot write '" + path + "': " + stream->error().message();
    stream->clear_error();
    return false;
  }
  if (temporary.empty())
    return true;
  if (std::error_code code = sys::fs::rename(temporary, path)) {
    error = "cannot replace '" + path + "': " + code.message();
    return false;
  }
  sys::DontRemoveFileOnSignal(temporary);
  temporary.clear();
  return true;
}

//===----------------------------------------------------------------------===//
// Input
//===----------------------------------------------------------------------===//

/// The offset of the first character after spaces and comments from `pos`.
static size_t skipSpacesAndComments(StringRef text, size_t pos) {
  while (pos < text.size()) {
    if (isSpace(text[pos])) {
      ++pos;
    } else if (text.substr(pos).starts_with("//")) {
      pos = text.find('\n', pos);
      if (pos == StringRef::npos)
        return text.size();
    } else if (text.substr(pos).starts_with("/*")) {
      pos = text.find("*/", pos + 2);
      if (pos == StringRef::npos)
        return text.size();
      pos += 2;
    } else {
      break;
    }
  }
  return pos;
}

std::optional<size_t> trelvo::tools::findVerilogStart(StringRef text) {
  size_t start = skipSpacesAndComments(text, 0);
  if (start >= text.size())
    return std::nullopt;
  // A compiler directive (`timescale, `include, `define, ...).
  if (text[start] == '`')
    return start;
  StringRef word = text.substr(start).take_while(
      [](char c) { return isAlnum(c) || c == '_'; });
  if (word == "timeunit" || word == "timeprecision")
    return start;
  if (!llvm::is_contained({"module", "macromodule", "interface", "package",
                           "program", "primitive", "config", "library"},
                          word))
    return std::nullopt;
  // A design unit's name follows: `module counter (` rather than MLIR's
  // `module {`, `module @name` or `module attributes`.
  size_t next = skipSpacesAndComments(text, start + word.size());
  if (next >= text.size())
    return std::nullopt;
  StringRef name = text.substr(next).take_while(
      [](char c) { return isAlnum(c) || c == '_' || c == '$'; });
  if ((isAlpha(text[next]) || text[next] == '_' || text[next] == '\\') &&
      name != "attributes")
    return start;
  return std::nullopt;
}

void trelvo::tools::reportAt(const MemoryBuffer &buffer, size_t offset,
                             const Twine &message) {
  SourceMgr sourceMgr;
  sourceMgr.AddNewSourceBuffer(
      MemoryBuffer::getMemBuffer(buffer.getBuffer(),
                                 buffer.getBufferIdentifier(),
                                 /*RequiresNullTerminator=*/false),
      SMLoc());
  sourceMgr.PrintMessage(
      errs(), SMLoc::getFromPointer(buffer.getBufferStart() + offset),
      SourceMgr::DK_Error, message);
}
