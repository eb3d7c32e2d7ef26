//===- NamespaceTest.cpp - fresh name generation --------------------------===//
//
// Names handed out by `Namespace` collide with nothing it knows: requested
// names come back unchanged when free, taken ones get "_" and the next free
// decimal number of their base, and `add` records the symbol names of a
// design's top-level operations only.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Support/Namespace.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/HW/InnerSymbolTable.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

#include <string>
#include <vector>

using namespace mlir;
using namespace trelvo;

namespace {

/// Parses `source` as a top-level module; unregistered ops stand in for any
/// operation that carries (or lacks) a symbol name.
class NamespaceTest : public ::testing::Test {
protected:
  NamespaceTest() {
    DialectRegistry registry;
    trelvo::registerHardwareDialects(registry);
    context.appendDialectRegistry(registry);
    context.loadAllAvailableDialects();
    context.allowUnregisteredDialects();
  }

  OwningOpRef<ModuleOp> parse(llvm::StringRef source) {
    OwningOpRef<ModuleOp> module =
        parseSourceString<ModuleOp>(source, &context);
    EXPECT_TRUE(module) << source.str();
    return module;
  }

  /// Asks `ns` for `base` once per expected result.
  static void expectNames(Namespace &ns, const llvm::Twine &base,
                          const std::vector<std::string> &expected) {
    for (const std::string &name : expected)
      EXPECT_EQ(ns.newName(base).str(), name);
  }

  MLIRContext context;
};

TEST_F(NamespaceTest, RepeatedRequestsCount) {
  Namespace ns;
  expectNames(ns, "a", {"a", "a_0", "a_1"});
  // Another base has its own counter.
  expectNames(ns, "b", {"b", "b_0"});
  expectNames(ns, "a", {"a_2"});
}

TEST_F(NamespaceTest, EmptyTextIsKnownFromTheStart) {
  Namespace ns;
  expectNames(ns, "", {"_0", "_1"});
}

TEST_F(NamespaceTest, SuffixedNameIsItsOwnBase) {
  Namespace ns;
  expectNames(ns, "a", {"a", "a_0"});
  expectNames(ns, "a_0", {"a_0_0", "a_0_1"});
  expectNames(ns, "a", {"a_1"});
}

TEST_F(NamespaceTest, SuffixesAreDecimal) {
  Namespace ns;
  std::vector<std::string> expected = {"b"};
  for (unsigned i = 0; i <= 11; ++i)
    expected.push_back("b_" + std::to_string(i));
  expectNames(ns, "b", expected);
}

TEST_F(NamespaceTest, AddedNamesAreSkipped) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    "test.op"() {sym_name = "a"} : () -> ()
    "test.op"() {sym_name = "a_1"} : () -> ()
  )mlir");
  ASSERT_TRUE(module);
  Namespace ns;
  ns.add(*module);
  expectNames(ns, "a", {"a_0", "a_2", "a_3"});
}

TEST_F(NamespaceTest, AddKeepsCountersOfKnownNames) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    "test.op"() {sym_name = "x"} : () -> ()
  )mlir");
  ASSERT_TRUE(module);
  Namespace ns;
  llvm::StringRef first = ns.newName("x");
  EXPECT_EQ(first, "x");
  ns.add(*module);
  expectNames(ns, "x", {"x_0"});
  ns.add(*module);
  expectNames(ns, "x", {"x_1"});
  // The entry of x was kept, so the text handed out first is still there.
  EXPECT_EQ(first, "x");
}

TEST_F(NamespaceTest, AddRecordsOnlyStringNamesOfBodyOperations) {
  // Inherent names (builtin.module's optional sym_name) and discardable ones
  // count; non-string values and operations nested in regions do not.
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    "test.op"() {sym_name = "plain"} : () -> ()
    "test.op"() {sym_name = 7 : i32} : () -> ()
    "test.op"() {sym_name = @ref} : () -> ()
    "test.op"() {other = "unnamed"} : () -> ()
    module @inner {
      "test.op"() {sym_name = "nested"} : () -> ()
    }
    "test.region"() ({
      "test.op"() {sym_name = "inregion"} : () -> ()
    }) : () -> ()
  )mlir");
  ASSERT_TRUE(module);
  Namespace ns;
  ns.add(*module);
  struct Case {
    const char *base;
    const char *expected;
  };
  for (Case c : {Case{"plain", "plain_0"}, Case{"inner", "inner_0"},
                 Case{"ref", "ref"}, Case{"7", "7"}, Case{"unnamed", "unnamed"},
                 Case{"nested", "nested"}, Case{"inregion", "inregion"}})
    EXPECT_EQ(ns.newName(c.base).str(), c.expected) << c.base;
}

TEST_F(NamespaceTest, LongAndConcatenatedBases) {
  Namespace ns;
  std::string longBase(100, 'q');
  longBase += "_tail";
  // A concatenation longer than the stack buffer is rendered on the heap.
  std::string head = longBase.substr(0, 50), tail = longBase.substr(50);
  EXPECT_EQ(ns.newName(llvm::Twine(head) + tail).str(), longBase);
  EXPECT_EQ(ns.newName(llvm::Twine(head) + tail).str(), longBase + "_0");
  EXPECT_EQ(ns.newName(longBase).str(), longBase + "_1");

  // Concatenated and single-string requests for the same text share a base.
  std::string mod = "mod";
  unsigned index = 3;
  expectNames(ns, llvm::Twine(mod) + "_" + llvm::Twine(index), {"mod_3"});
  expectNames(ns, "mod_3", {"mod_3_0"});
  expectNames(ns, llvm::Twine(mod) + "_" + llvm::Twine(index), {"mod_3_1"});
}

TEST_F(NamespaceTest, ResultsStayValidAndCopiesAreIndependent) {
  Namespace ns;
  llvm::StringRef kept = ns.newName("keep");
  // Enough names to make the table grow several times.
  for (unsigned i = 0; i < 1000; ++i)
    ns.newName("fill");
  EXPECT_EQ(kept, "keep");
  // A result may be passed back as the next base.
  EXPECT_EQ(ns.newName(kept).str(), "keep_0");

  Namespace copy = ns;
  expectNames(copy, "keep", {"keep_1", "keep_2"});
  expectNames(copy, "fill", {"fill_999"});
  expectNames(ns, "keep", {"keep_1"});
  expectNames(ns, "fresh", {"fresh"});
  expectNames(copy, "fresh", {"fresh"});
}

TEST_F(NamespaceTest, InnerSymbolNamespaceKnowsTheModulesInnerSymbols) {
  OwningOpRef<ModuleOp> design = parse(R"mlir(
    sv.macro.decl @M
    hw.module @Sub(in %a : i1) {
      hw.instance "leaf" sym @subinst @Leaf() -> ()
      hw.output
    }
    hw.module @Leaf() {
      hw.output
    }
    hw.module @Top(in %a : i1) {
      hw.instance "inst" sym @inst @Sub(a: %a : i1) -> ()
      sv.ifdef @M {
        hw.instance "deep" sym @deep @Leaf() -> ()
      }
      hw.output
    }
  )mlir");
  ASSERT_TRUE(design);
  Operation *top = design->lookupSymbol("Top");
  ASSERT_TRUE(top);

  hw::InnerSymbolNamespace ns(top);
  // Inner symbols of Top are taken; those of Sub and module names are not.
  expectNames(ns, "inst", {"inst_0", "inst_1"});
  expectNames(ns, "deep", {"deep_0"});
  expectNames(ns, "other", {"other", "other_0"});
  expectNames(ns, "subinst", {"subinst"});
  expectNames(ns, "Top", {"Top"});
  expectNames(ns, "", {"_0"});

  // Copies, as kept in a per-module cache, carry the names handed out.
  hw::InnerSymbolNamespace copy = ns;
  expectNames(copy, "inst", {"inst_2"});
  expectNames(copy, "other", {"other_1"});
}

} // namespace
