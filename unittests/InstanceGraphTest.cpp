//===- InstanceGraphTest.cpp - the instance graph -------------------------===//
//
// Builds instance graphs of small designs parsed from text: nodes and records
// in body order, externs as nodes, top-level inference with one and several
// tops, cycles reported as failures, post-order walks, the analysis form and
// the updates that keep the graph in step with rewritten instances.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/HW/InstanceGraph.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/Support/InstanceGraph.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/AnalysisManager.h"

#include "llvm/ADT/PostOrderIterator.h"
#include "llvm/ADT/SmallPtrSet.h"

#include "gtest/gtest.h"

#include <string>
#include <vector>

using namespace mlir;
using namespace trelvo;
using igraph::InstanceGraphNode;
using igraph::InstanceRecord;

namespace {

class InstanceGraphTest : public ::testing::Test {
protected:
  InstanceGraphTest()
      : context(makeRegistry()), handler(&context, [this](Diagnostic &diag) {
          errors.push_back(diag.str());
        }) {
    context.loadAllAvailableDialects();
  }

  static DialectRegistry makeRegistry() {
    DialectRegistry registry;
    registerHardwareDialects(registry);
    return registry;
  }

  /// Parses `text`; the test fails when it does not parse.
  ModuleOp parse(StringRef text, bool verify = true) {
    module = parseSourceString<ModuleOp>(
        text, ParserConfig(&context, /*verifyAfterParse=*/verify));
    EXPECT_TRUE(module) << "errors: " << joinedErrors();
    return module.get();
  }

  StringAttr name(StringRef text) { return StringAttr::get(&context, text); }

  std::string joinedErrors() const {
    std::string all;
    for (const std::string &error : errors)
      all += error + "\n";
    return all;
  }

  /// The module names of `nodes`.
  template <typename Range>
  static std::vector<std::string> names(Range &&nodes) {
    std::vector<std::string> result;
    for (InstanceGraphNode *node : nodes)
      result.push_back(node->getModuleName() ? node->getModuleName().str()
                                             : "<entry>");
    return result;
  }

  /// The instance names of the records inside `node`.
  static std::vector<std::string> childInstances(InstanceGraphNode *node) {
    std::vector<std::string> result;
    for (InstanceRecord *record : *node)
      result.push_back(record->getInstance().getInstanceNameAttr().str());
    return result;
  }

  MLIRContext context;
  ScopedDiagnosticHandler handler;
  std::vector<std::string> errors;
  OwningOpRef<ModuleOp> module;
};

using Names = std::vector<std::string>;

/// Top instantiates Mid twice and Leaf once; Mid instantiates Leaf and the
/// external module Ext.
const char *const oneTopDesign = R"mlir(
hw.module.extern @Ext(in a : i8, out y : i8)
hw.module @Leaf(in %a : i8, out y : i8) {
  hw.output %a : i8
}
hw.module @Mid(in %a : i8, out y : i8) {
  %0 = hw.instance "l0" @Leaf(a: %a : i8) -> (y: i8)
  %1 = hw.instance "e0" @Ext(a: %0 : i8) -> (y: i8)
  hw.output %1 : i8
}
hw.module @Top(in %a : i8, out y : i8) {
  %0 = hw.instance "m0" @Mid(a: %a : i8) -> (y: i8)
  %1 = hw.instance "m1" @Mid(a: %0 : i8) -> (y: i8)
  %2 = hw.instance "l1" @Leaf(a: %1 : i8) -> (y: i8)
  hw.output %2 : i8
}
)mlir";

TEST_F(InstanceGraphTest, NodesAndRecordsFollowTheBody) {
  ModuleOp design = parse(oneTopDesign);
  ASSERT_TRUE(design);
  igraph::InstanceGraph graph(design);
  EXPECT_EQ(graph.getTopLevelOp(), design.getOperation());
  EXPECT_EQ(graph.size(), 4u);
  EXPECT_EQ(names(graph), (Names{"Ext", "Leaf", "Mid", "Top"}));

  InstanceGraphNode *top = graph.lookup(name("Top"));
  InstanceGraphNode *mid = graph.lookupOrNull(name("Mid"));
  InstanceGraphNode *leaf = graph.lookupOrNull(name("Leaf"));
  InstanceGraphNode *ext = graph.lookupOrNull(name("Ext"));
  ASSERT_TRUE(top && mid && leaf && ext);
  EXPECT_EQ(graph.lookupOrNull(name("Nope")), nullptr);

  // Each node gives its own module, of the kind it is.
  for (InstanceGraphNode *node : graph)
    EXPECT_EQ(node->getModule().getModuleNameAttr(), node->getModuleName());
  EXPECT_TRUE(top->getModule<hw::HWModuleOp>());
  EXPECT_FALSE(top->getModule<hw::HWModuleExternOp>());
  EXPECT_TRUE(ext->getModule<hw::HWModuleExternOp>());
  EXPECT_FALSE(ext->getModule<hw::HWModuleOp>());
  EXPECT_EQ(graph.lookup(top->getModule()), top);

  // Children in body order, each record between the right nodes.
  EXPECT_EQ(childInstances(top), (Names{"m0", "m1", "l1"}));
  EXPECT_EQ(childInstances(mid), (Names{"l0", "e0"}));
  EXPECT_TRUE(leaf->noChildren());
  for (InstanceRecord *record : *top) {
    EXPECT_EQ(record->getParent(), top);
    auto instance = record->getInstance<hw::InstanceOp>();
    ASSERT_TRUE(instance);
    EXPECT_EQ(
        record->getTarget(),
        graph.lookup(record->getInstance().getReferencedModuleNameAttr()));
  }

  // Uses: the records of the instances of a module.
  EXPECT_TRUE(top->noUses());
  EXPECT_EQ(mid->getNumUses(), 2u);
  EXPECT_TRUE(ext->hasOneUse());
  std::vector<std::string> leafUsers;
  for (InstanceRecord *use : leaf->uses()) {
    EXPECT_EQ(use->getTarget(), leaf);
    leafUsers.push_back(use->getParent()->getModuleName().str() + "." +
                        use->getInstance().getInstanceNameAttr().str());
  }
  EXPECT_EQ(leafUsers, (Names{"Mid.l0", "Top.l1"}));
  EXPECT_TRUE(errors.empty()) << joinedErrors();
}

TEST_F(InstanceGraphTest, FindsInstancesInNestedRegions) {
  // Unregistered wrappers might be symbol tables, where the instances would
  // not find their modules; the graph does not verify, so parse without.
  context.allowUnregisteredDialects();
  ModuleOp design = parse(R"mlir(
    hw.module @Leaf() {}
    hw.module @Top() {
      hw.instance "outer" @Leaf() -> ()
      "test.wrap"() ({
        "test.wrap"() ({
          hw.instance "inner" @Leaf() -> ()
        }) : () -> ()
      }) : () -> ()
      hw.instance "last" @Leaf() -> ()
    }
  )mlir",
                          /*verify=*/false);
  ASSERT_TRUE(design);
  igraph::InstanceGraph graph(design);
  EXPECT_EQ(childInstances(graph.lookup(name("Top"))),
            (Names{"outer", "inner", "last"}));
  EXPECT_EQ(graph.lookup(name("Leaf"))->getNumUses(), 3u);
}

TEST_F(InstanceGraphTest, NamesWithoutModulesGetNodesWithoutModules) {
  // The instance verifier would reject the missing module; the graph must
  // still describe such a design.
  ModuleOp design = parse(R"mlir(
    hw.module @Top() {
      hw.instance "m" @Missing() -> ()
      hw.instance "l" @Leaf() -> ()
    }
    hw.module @Leaf() {}
  )mlir",
                          /*verify=*/false);
  ASSERT_TRUE(design);
  igraph::InstanceGraph graph(design);
  EXPECT_EQ(names(graph), (Names{"Top", "Leaf", "Missing"}));
  InstanceGraphNode *missing = graph.lookupOrNull(name("Missing"));
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->getModule());
  EXPECT_FALSE(missing->getModule<hw::HWModuleOp>());
  EXPECT_TRUE(missing->hasOneUse());
  auto tops = graph.getInferredTopLevelNodes();
  ASSERT_TRUE(succeeded(tops));
  EXPECT_EQ(names(*tops), (Names{"Top"}));
}

TEST_F(InstanceGraphTest, InfersTopLevelNodes) {
  struct Case {
    const char *description;
    const char *design;
    Names tops;
  };
  const Case cases[] = {
      {"one top", oneTopDesign, {"Top"}},
      {"several tops, an unused extern among them",
       R"mlir(
         hw.module @A() {
           hw.instance "c" @C() -> ()
         }
         hw.module.extern @Unused()
         hw.module @C() {}
         hw.module @B() {
           hw.instance "c" @C() -> ()
         }
       )mlir",
       {"A", "Unused", "B"}},
      {"no modules", "", {}},
  };
  for (const Case &c : cases) {
    ModuleOp design = parse(c.design);
    ASSERT_TRUE(design) << c.description;
    igraph::InstanceGraph graph(design);
    auto tops = graph.getInferredTopLevelNodes();
    ASSERT_TRUE(succeeded(tops)) << c.description;
    EXPECT_EQ(names(*tops), c.tops) << c.description;
    // The answer is kept: asking again gives the same list.
    auto again = graph.getInferredTopLevelNodes();
    ASSERT_TRUE(succeeded(again));
    EXPECT_EQ(again->data(), tops->data()) << c.description;
  }
  EXPECT_TRUE(errors.empty()) << joinedErrors();
}

TEST_F(InstanceGraphTest, ReportsCycles) {
  struct Case {
    const char *description;
    const char *design;
    const char *message;
  };
  const Case cases[] = {
      {"two modules",
       R"mlir(
         hw.module @Top() {
           hw.instance "a" @A() -> ()
         }
         hw.module @A() {
           hw.instance "b" @B() -> ()
         }
         hw.module @B() {
           hw.instance "a" @A() -> ()
         }
       )mlir",
       "cycle detected in instance graph: A -> B -> A"},
      {"a module instantiating itself, below a clean subtree",
       R"mlir(
         hw.module @Leaf() {}
         hw.module @Top() {
           hw.instance "l" @Leaf() -> ()
           hw.instance "r" @R() -> ()
         }
         hw.module @R() {
           hw.instance "l" @Leaf() -> ()
           hw.instance "r" @R() -> ()
         }
       )mlir",
       "cycle detected in instance graph: R -> R"},
      {"a cycle that nothing outside it instantiates",
       R"mlir(
         hw.module @Top() {}
         hw.module @X() {
           hw.instance "y" @Y() -> ()
         }
         hw.module @Y() {
           hw.instance "z" @Z() -> ()
         }
         hw.module @Z() {
           hw.instance "x" @X() -> ()
         }
       )mlir",
       "cycle detected in instance graph: X -> Y -> Z -> X"},
  };
  for (const Case &c : cases) {
    ModuleOp design = parse(c.design);
    ASSERT_TRUE(design) << c.description;
    errors.clear();
    igraph::InstanceGraph graph(design);
    EXPECT_TRUE(failed(graph.getInferredTopLevelNodes())) << c.description;
    ASSERT_EQ(errors.size(), 1u) << c.description;
    EXPECT_EQ(errors[0], c.message) << c.description;
    // A kept failure is reported to every caller.
    EXPECT_TRUE(failed(graph.getInferredTopLevelNodes())) << c.description;
    ASSERT_EQ(errors.size(), 2u) << c.description;
    EXPECT_EQ(errors[1], c.message) << c.description;
  }
}

TEST_F(InstanceGraphTest, PostOrderVisitsChildrenFirst) {
  ModuleOp design = parse(oneTopDesign);
  ASSERT_TRUE(design);
  igraph::InstanceGraph graph(design);
  InstanceGraphNode *top = graph.lookup(name("Top"));
  InstanceGraphNode *mid = graph.lookup(name("Mid"));

  // From one node: every module below it once, each after its children.
  EXPECT_EQ(names(llvm::post_order(top)), (Names{"Leaf", "Ext", "Mid", "Top"}));
  EXPECT_EQ(names(llvm::post_order(mid)), (Names{"Leaf", "Ext", "Mid"}));

  // The whole graph, through the entry node, which comes last.
  EXPECT_EQ(names(llvm::post_order(&graph)),
            (Names{"Ext", "Leaf", "Mid", "Top", "<entry>"}));

  // With a shared visited set, a second walk skips what the first saw.
  llvm::SmallPtrSet<InstanceGraphNode *, 8> visited;
  EXPECT_EQ(names(llvm::post_order_ext(mid, visited)),
            (Names{"Leaf", "Ext", "Mid"}));
  EXPECT_EQ(names(llvm::post_order_ext(top, visited)), (Names{"Top"}));
}

TEST_F(InstanceGraphTest, DeepHierarchies) {
  // A chain of instances far deeper than any recursion would survive.
  constexpr unsigned depth = 20000;
  std::string text;
  for (unsigned i = 0; i < depth; ++i)
    text += "hw.module @M" + std::to_string(i) +
            "() {\n  hw.instance \"u\" @M" + std::to_string(i + 1) +
            "() -> ()\n}\n";
  text += "hw.module @M" + std::to_string(depth) + "() {}\n";
  ModuleOp design = parse(text);
  ASSERT_TRUE(design);
  igraph::InstanceGraph graph(design);
  auto tops = graph.getInferredTopLevelNodes();
  ASSERT_TRUE(succeeded(tops));
  EXPECT_EQ(names(*tops), (Names{"M0"}));
  size_t count = 0;
  InstanceGraphNode *first = nullptr;
  for (InstanceGraphNode *node : llvm::post_order(tops->front())) {
    if (!first)
      first = node;
    ++count;
  }
  EXPECT_EQ(count, depth + 1);
  EXPECT_EQ(first->getModuleName().str(), "M" + std::to_string(depth));
}

TEST_F(InstanceGraphTest, IsAnAnalysisOfTheTopLevelModule) {
  ModuleOp design = parse(oneTopDesign);
  ASSERT_TRUE(design);
  ModuleAnalysisManager moduleAnalyses(design, /*passInstrumentor=*/nullptr);
  AnalysisManager analyses = moduleAnalyses;
  auto &graph = analyses.getAnalysis<hw::InstanceGraph>();
  EXPECT_EQ(&analyses.getAnalysis<hw::InstanceGraph>(), &graph);
  auto tops = graph.getInferredTopLevelNodes();
  ASSERT_TRUE(succeeded(tops));
  EXPECT_EQ(names(*tops), (Names{"Top"}));
  EXPECT_EQ(graph.lookupOrNull(name("Mid"))->getNumUses(), 2u);
}

TEST_F(InstanceGraphTest, FollowsRewrittenInstances) {
  ModuleOp design = parse(oneTopDesign);
  ASSERT_TRUE(design);
  igraph::InstanceGraph graph(design);
  InstanceGraphNode *top = graph.lookup(name("Top"));
  InstanceGraphNode *mid = graph.lookup(name("Mid"));
  InstanceGraphNode *leaf = graph.lookup(name("Leaf"));
  ASSERT_TRUE(succeeded(graph.getInferredTopLevelNodes()));

  // Replace the instance m1 by a clone; the record follows it.
  InstanceRecord *m1 = *std::next(top->begin());
  Operation *old = m1->getInstance();
  OpBuilder builder(old);
  Operation *clone = builder.clone(*old);
  old->replaceAllUsesWith(clone);
  old->erase();
  graph.replaceInstance(m1, cast<igraph::InstanceOpInterface>(clone));
  EXPECT_EQ(m1->getInstance().getOperation(), clone);
  EXPECT_EQ(m1->getTarget(), mid);
  EXPECT_EQ(childInstances(top), (Names{"m0", "m1", "l1"}));

  // Dropping both records of Mid's instances leaves Mid uninstantiated, and
  // the kept top-level answer is recomputed.
  graph.erase(*top->begin());
  graph.erase(m1);
  EXPECT_TRUE(mid->noUses());
  EXPECT_EQ(childInstances(top), (Names{"l1"}));
  auto tops = graph.getInferredTopLevelNodes();
  ASSERT_TRUE(succeeded(tops));
  EXPECT_EQ(names(*tops), (Names{"Mid", "Top"}));

  // Removing Top removes its last record of Leaf.
  graph.erase(top);
  EXPECT_EQ(graph.lookupOrNull(name("Top")), nullptr);
  EXPECT_EQ(graph.size(), 3u);
  EXPECT_EQ(names(graph), (Names{"Ext", "Leaf", "Mid"}));
  EXPECT_TRUE(leaf->hasOneUse());
  tops = graph.getInferredTopLevelNodes();
  ASSERT_TRUE(succeeded(tops));
  EXPECT_EQ(names(*tops), (Names{"Mid"}));
  EXPECT_TRUE(errors.empty()) << joinedErrors();
}

} // namespace
