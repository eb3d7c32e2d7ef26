//===- VerilogNames.cpp - legal SystemVerilog identifiers -----------------===//
//
// The reserved words of SystemVerilog (IEEE 1800-2017, Annex B) and the
// mapping of arbitrary names onto simple identifiers. Every namespace the
// emitter hands names out of starts with the reserved words, so that a
// declaration called `reg` or `module` is renamed like any other clash.
//
//===----------------------------------------------------------------------===//

#include "VerilogInternals.h"

#include "mlir/IR/Remarks.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSet.h"

using namespace trelvo;
using namespace trelvo::verilog::detail;
using llvm::StringRef;

/// The SystemVerilog reserved words.
static const char *const reservedWords[] = {
    "accept_on",
    "alias",
    "always",
    "always_comb",
    "always_ff",
    "always_latch",
    "and",
    "assert",
    "assign",
    "assume",
    "automatic",
    "before",
    "begin",
    "bind",
    "bins",
    "binsof",
    "bit",
    "break",
    "buf",
    "bufif0",
    "bufif1",
    "byte",
    "case",
    "casex",
    "casez",
    "cell",
    "chandle",
    "checker",
    "class",
    "clocking",
    "cmos",
    "config",
    "const",
    "constraint",
    "context",
    "continue",
    "cover",
    "covergroup",
    "coverpoint",
    "cross",
    "deassign",
    "default",
    "defparam",
    "design",
    "disable",
    "dist",
    "do",
    "edge",
    "else",
    "end",
    "endcase",
    "endchecker",
    "endclass",
    "endclocking",
    "endconfig",
    "endfunction",
    "endgenerate",
    "endgroup",
    "endinterface",
    "endmodule",
    "endpackage",
    "endprimitive",
    "endprogram",
    "endproperty",
    "endspecify",
    "endsequence",
    "endtable",
    "endtask",
    "enum",
    "event",
    "eventually",
    "expect",
    "export",
    "extends",
    "extern",
    "final",
    "first_match",
    "for",
    "force",
    "foreach",
    "forever",
    "fork",
    "forkjoin",
    "function",
    "generate",
    "genvar",
    "global",
    "highz0",
    "highz1",
    "if",
    "iff",
    "ifnone",
    "ignore_bins",
    "illegal_bins",
    "implements",
    "implies",
    "import",
    "incdir",
    "include",
    "initial",
    "inout",
    "input",
    "inside",
    "instance",
    "int",
    "integer",
    "interconnect",
    "interface",
    "intersect",
    "join",
    "join_any",
    "join_none",
    "large",
    "let",
    "liblist",
    "library",
    "local",
    "localparam",
    "logic",
    "longint",
    "macromodule",
    "matches",
    "medium",
    "modport",
    "module",
    "nand",
    "negedge",
    "nettype",
    "new",
    "nexttime",
    "nmos",
    "nor",
    "noshowcancelled",
    "not",
    "notif0",
    "notif1",
    "null",
    "or",
    "output",
    "package",
    "packed",
    "parameter",
    "pmos",
    "posedge",
    "primitive",
    "priority",
    "program",
    "property",
    "protected",
    "pull0",
    "pull1",
    "pulldown",
    "pullup",
    "pulsestyle_ondetect",
    "pulsestyle_onevent",
    "pure",
    "rand",
    "randc",
    "randcase",
    "randsequence",
    "rcmos",
    "real",
    "realtime",
    "ref",
    "reg",
    "reject_on",
    "release",
    "repeat",
    "restrict",
    "return",
    "rnmos",
    "rpmos",
    "rtran",
    "rtranif0",
    "rtranif1",
    "s_always",
    "s_eventually",
    "s_nexttime",
    "s_until",
    "s_until_with",
    "scalared",
    "sequence",
    "shortint",
    "shortreal",
    "showcancelled",
    "signed",
    "small",
    "soft",
    "solve",
    "specify",
    "specparam",
    "static",
    "string",
    "strong",
    "strong0",
    "strong1",
    "struct",
    "super",
    "supply0",
    "supply1",
    "sync_accept_on",
    "sync_reject_on",
    "table",
    "tagged",
    "task",
    "this",
    "throughout",
    "time",
    "timeprecision",
    "timeunit",
    "tran",
    "tranif0",
    "tranif1",
    "tri",
    "tri0",
    "tri1",
    "triand",
    "trior",
    "trireg",
    "type",
    "typedef",
    "union",
    "unique",
    "unique0",
    "unsigned",
    "until",
    "until_with",
    "untyped",
    "use",
    "uwire",
    "var",
    "vectored",
    "virtual",
    "void",
    "wait",
    "wait_order",
    "wand",
    "weak",
    "weak0",
    "weak1",
    "while",
    "wildcard",
    "wire",
    "with",
    "within",
    "wor",
    "xnor",
    "xor",
};

// Looks the name up by exact spelling, so `reg` matches and `Reg` does not, as SystemVerilog
// keywords are case-sensitive.
bool verilog::detail::isReservedWord(StringRef name) {
  // Built by the first call and only read after that. C++ runs the initializer of a local static
  // once even when several threads arrive together, so later lookups need no lock.
  static const llvm::StringSet<> words = [] {
    llvm::StringSet<> set;
    for (const char *word : reservedWords)
      set.insert(word);
    return set;
  }();
  return words.contains(name);
}

// Must run on a namespace before any declaration is named from it; a name handed out earlier could
// already be one of these words.
void verilog::detail::reserveWords(Namespace &names) {
  // The returned name is dropped because the call is made only to mark the word as taken.
  for (const char *word : reservedWords)
    (void)names.newName(word);
}

/// True for the characters an identifier may contain after its first.
static bool isIdentifierChar(char c) {
  // `llvm::isAlnum` accepts ASCII only and ignores the locale, so each byte of a multi-byte UTF-8
  // character is rejected separately.
  return llvm::isAlnum(c) || c == '_' || c == '$';
}

// The result has legal characters but may still be a reserved word (`reg` stays `reg`), and
// different names can meet: `a-b` and `a.b` both give `a_b`. Uniqueness has to come from a
// namespace afterwards.
std::string verilog::detail::sanitizeName(StringRef name) {
  std::string result;
  // One extra character leaves room for the '_' that may go in front.
  result.reserve(name.size() + 1);
  // The '_' is added before the first character, not in its place: `3a` becomes `_3a`, `$x`
  // becomes `_$x` and `-a` becomes `__a`. An empty name becomes `_`, so the result is never empty.
  if (name.empty() || !(llvm::isAlpha(name.front()) || name.front() == '_'))
    result += '_';
  for (char c : name)
    result += isIdentifierChar(c) ? c : '_';
  return result;
}

bool verilog::detail::isLegalName(StringRef name) {
  // The empty test comes first because `front()` must not be called on an empty string. Digits and
  // '$' are legal later in a name but not here.
  if (name.empty() || !(llvm::isAlpha(name.front()) || name.front() == '_'))
    return false;
  return llvm::all_of(name, isIdentifierChar) && !isReservedWord(name);
}

// Reserved words pass, since the backslash form makes them ordinary identifiers. Bytes from 128 up
// fail whether `char` is signed (they are negative) or unsigned (they exceed 126).
bool verilog::detail::isEscapableName(StringRef name) {
  // An escaped identifier ends at the first white space, and holds only
  // printable ASCII characters up to there.
  return !name.empty() &&
         llvm::all_of(name, [](char c) { return c > ' ' && c < 127; });
}

std::string verilog::detail::getQuotedName(StringRef name) {
  std::string text = "'";
  // The stream appends to `text`, so the opening quote already there is kept.
  llvm::raw_string_ostream os(text);
  // Unprintable bytes come out as a backslash and two hex digits, a newline as `\0A`, which keeps
  // the diagnostic on one line.
  llvm::printEscapedString(name, os);
  os << "'";
  return text;
}

// The reason is worked out from `name` alone and `printed` is not compared with it, so call this
// only when the two differ.
void verilog::detail::reportRename(mlir::Location loc, StringRef module,
                                   StringRef what, StringRef name,
                                   StringRef printed) {
  auto options = mlir::remark::RemarkOpts::name("rename")
                     .category("export-verilog")
                     .function(module);
  auto remark = mlir::remark::analysis(loc, options);
  // Tests false when the remark is not enabled; returning here skips the work of building the
  // message.
  if (!remark)
    return;
  // Holds when no case below applies: a legal, unreserved name can only have changed because of a
  // clash.
  StringRef reason = "the name is taken in its scope";
  // The order matters. An empty name sanitizes to `_` and would otherwise count as an illegal
  // identifier, while a reserved word sanitizes to itself and would be reported as taken. `a-b`
  // reaches the last test, as it sanitizes to `a_b`.
  if (name.empty())
    reason = "it has no name";
  else if (isReservedWord(name))
    reason = "a reserved word";
  else if (sanitizeName(name) != name)
    reason = "not a legal identifier";
  // The `+` chain builds an `llvm::Twine` that refers to temporaries, so `str()` has to be called
  // within the same expression.
  remark << (what + " '" + name + "' is printed as '" + printed +
             "': " + reason)
                .str();
}
