//===- PortConverterTest.cpp - the port conversion framework --------------===//
//
// Drives `hw::PortConverterImpl` with small custom conversions on designs
// parsed from text: renaming an input and an output through new ports, the
// new port numbering and per-port data, the instance graph following the new
// instances (a second converter run on the same node sees them), failures of
// `build` and `init` leaving the design untouched, untouched runs keeping the
// instances, and a conversion that leaves a new input unconnected being
// reported instead of crashing.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/HW/PortConverter.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/HW/InstanceGraph.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <string>
#include <vector>

using namespace mlir;
using namespace trelvo;

namespace {

/// Replaces its port by a new one named with `suffix`: an input's uses move to
/// the new input, an output's value is returned by the new output; at the
/// instances the connection moves along. `connect` false leaves the new input
/// unconnected at the instances, to test the converter's check.
class RenamePortConversion : public hw::PortConversion {
public:
  RenamePortConversion(hw::PortConverterImpl &converter, hw::PortInfo port,
                       std::string suffix, bool connect = true)
      : PortConversion(converter, std::move(port)), suffix(std::move(suffix)),
        connect(connect) {}

  void buildInputSignals() override {
    // One class serves both directions, so each of the four hooks checks the direction first and
    // does nothing for the other kind.
    if (origPort.isOutput())
      return;
    // newPort is filled in by this call, and mapInputSignals later uses its argNum to find the
    // operand slot at an instance.
    Value newInput =
        converter.createNewInput(origPort, suffix, origPort.type, newPort);
    // For an input, argNum is the index of the body's block argument. Moving the uses leaves the
    // old argument idle, so the port can be removed.
    body->getArgument(origPort.argNum).replaceAllUsesWith(newInput);
  }
  void buildOutputSignals() override {
    if (!origPort.isOutput())
      return;
    // For an output, argNum counts outputs only and equals the operand index of the terminator: z
    // of Child is the fourth port but operand 1.
    Value output = body->getTerminator()->getOperand(origPort.argNum);
    converter.createNewOutput(origPort, suffix, origPort.type, output, newPort);
  }
  void mapInputSignals(OpBuilder &, Operation *, Value instanceValue,
                       SmallVectorImpl<Value> &newOperands,
                       ArrayRef<hw::Backedge>) override {
    // newOperands already has its slots and is written by index, not appended to. Skipping the
    // write leaves the slot empty, which the converter reports as an unconnected input.
    if (!origPort.isOutput() && connect)
      newOperands[newPort.argNum] = instanceValue;
  }
  void mapOutputSignals(OpBuilder &, Operation *, Value instanceValue,
                        SmallVectorImpl<Value> &,
                        ArrayRef<hw::Backedge> newResults) override {
    // The results are still placeholders at this point. Uses are moved to the backedge now and
    // reach the real result once it is resolved.
    if (origPort.isOutput())
      instanceValue.replaceAllUsesWith(newResults[newPort.argNum]);
  }

  hw::PortInfo newPort;

private:
  std::string suffix;
  bool connect;
};

/// Renames the ports named in `names`, or fails `init` / `build` for them.
class TestBuilder : public hw::PortConversionBuilder {
public:
  enum class Mode { Rename, Unconnected, FailInit, FailBuild };

  TestBuilder(hw::PortConverterImpl &converter, std::vector<std::string> names,
              Mode mode = Mode::Rename)
      : PortConversionBuilder(converter), names(std::move(names)), mode(mode) {}

  FailureOr<std::unique_ptr<hw::PortConversion>>
  build(hw::PortInfo port) override {
    // Counts before the name check, so ports that are not renamed are included: a run on Child
    // gives 4.
    ++numBuilt;
    if (!llvm::is_contained(names, port.getName().str()))
      return PortConversionBuilder::build(std::move(port));
    switch (mode) {
    case Mode::Rename:
    case Mode::Unconnected:
      return std::unique_ptr<hw::PortConversion>(
          std::make_unique<RenamePortConversion>(converter, std::move(port),
                                                 "_x", mode == Mode::Rename));
    case Mode::FailInit:
      return std::unique_ptr<hw::PortConversion>(
          std::make_unique<FailingConversion>(converter, std::move(port)));
    case Mode::FailBuild:
      return failure();
    }
    return failure();
  }

  unsigned numBuilt = 0;

private:
  /// A conversion whose `init` refuses the port.
  struct FailingConversion : RenamePortConversion {
    FailingConversion(hw::PortConverterImpl &converter, hw::PortInfo port)
        : RenamePortConversion(converter, std::move(port), "_x") {}
    LogicalResult init() override { return failure(); }
  };

  std::vector<std::string> names;
  Mode mode;
};

// Input b feeds both the sum and output z, so renaming a and y must leave its other use alone. The
// notes, the symbol and doNotPrint are there to show which attributes survive a conversion.
constexpr const char *design = R"mlir(
hw.module @Child(in %a : i8 {hw.note = "a"}, in %b : i8 {hw.note = "b"}, out y : i8, out z : i8) {
  %s = comb.add %a, %b : i8
  hw.output %s, %b : i8, i8
}
hw.module @Top(in %p : i8, in %q : i8, out o : i8, out r : i8) {
  %y, %z = hw.instance "c" sym @c @Child(a: %p : i8, b: %q : i8) -> (y: i8, z: i8) {doNotPrint}
  hw.output %y, %z : i8, i8
}
)mlir";

class PortConverterTest : public ::testing::Test {
protected:
  PortConverterTest()
      : context(makeRegistry()), handler(&context, [this](Diagnostic &diag) {
          errors.push_back(diag.str());
        }) {
    context.loadAllAvailableDialects();
    module = parseSourceString<ModuleOp>(design, &context);
    EXPECT_TRUE(module);
    // The graph is built from the parsed module and owns the node that childNode points to, so
    // childNode is valid only as long as graph.
    graph = std::make_unique<hw::InstanceGraph>(module.get());
    childNode = graph->lookup(StringAttr::get(&context, "Child"));
  }

  static DialectRegistry makeRegistry() {
    DialectRegistry registry;
    registerHardwareDialects(registry);
    return registry;
  }

  std::string print() {
    std::string text;
    llvm::raw_string_ostream os(text);
    module->print(os);
    return text;
  }

  hw::HWModuleOp getModule(StringRef name) {
    return module->lookupSymbol<hw::HWModuleOp>(name);
  }

  hw::InstanceOp getInstance() {
    hw::InstanceOp found;
    // The last match wins, which is enough for the single instance in Top. The lookup is repeated
    // by callers because a conversion may replace the operation.
    getModule("Top").walk([&](hw::InstanceOp op) { found = op; });
    return found;
  }

  /// Runs a converter on Child with a `TestBuilder`.
  LogicalResult convert(std::vector<std::string> names,
                        TestBuilder::Mode mode = TestBuilder::Mode::Rename,
                        unsigned *numBuilt = nullptr) {
    hw::PortConverterImpl converter(childNode);
    auto builder = std::make_unique<TestBuilder>(converter, names, mode);
    // setBuilder takes ownership, so a plain pointer is kept to read the counter; it must be read
    // while converter is still in scope.
    TestBuilder *raw = builder.get();
    converter.setBuilder(std::move(builder));
    LogicalResult result = converter.run();
    if (numBuilt)
      *numBuilt = raw->numBuilt;
    return result;
  }

  MLIRContext context;
  ScopedDiagnosticHandler handler;
  std::vector<std::string> errors;
  // Destruction runs in reverse: the graph goes before the module it refers to, and the module
  // before the context that holds its types and attributes.
  OwningOpRef<ModuleOp> module;
  std::unique_ptr<hw::InstanceGraph> graph;
  igraph::InstanceGraphNode *childNode = nullptr;
};

TEST_F(PortConverterTest, RenamesPortsAndRewritesInstances) {
  unsigned numBuilt = 0;
  ASSERT_TRUE(
      succeeded(convert({"a", "y"}, TestBuilder::Mode::Rename, &numBuilt)));
  EXPECT_EQ(numBuilt, 4u);
  ASSERT_TRUE(succeeded(verify(module.get())));

  // Kept ports keep their order and data; new ones follow them.
  hw::ModulePortInfo ports = getModule("Child").getPortList();
  ASSERT_EQ(ports.size(), 4u);
  std::vector<std::string> names;
  for (const hw::PortInfo &port : ports)
    names.push_back(port.getName().str());
  EXPECT_EQ(names, (std::vector<std::string>{"b", "z", "a_x", "y_x"}));
  EXPECT_TRUE(ports.at(2).isInput());
  // argNum counts within one direction. Port a_x sits at position 2 but is the second input, after
  // b, so it has argNum 1; y_x at position 3 is the second output and has 1 as well.
  EXPECT_EQ(ports.at(2).argNum, 1u);
  EXPECT_TRUE(ports.at(3).isOutput());
  EXPECT_EQ(ports.at(3).argNum, 1u);

  std::string text = print();
  // Port b keeps its note, while the new port a_x does not take over the note of a.
  EXPECT_NE(
      text.find("hw.module @Child(in %b : i8 {hw.note = \"b\"}, out z : i8, "
                "in %a_x : i8, out y_x : i8)"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("%0 = comb.add %a_x, %b : i8"), std::string::npos)
      << text;
  EXPECT_NE(text.find("hw.output %b, %0 : i8, i8"), std::string::npos) << text;
  EXPECT_NE(text.find("%z, %y_x = hw.instance \"c\" sym @c @Child(b: %q : i8, "
                      "a_x: %p : i8) -> (z: i8, y_x: i8) {doNotPrint}"),
            std::string::npos)
      << text;
  // The instance now yields z before y_x, yet Top must still return the renamed y first: uses
  // follow the value, not the result number.
  EXPECT_NE(text.find("hw.output %y_x, %z : i8, i8"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("unrealized_conversion_cast"), std::string::npos) << text;
}

TEST_F(PortConverterTest, GraphFollowsTheNewInstances) {
  ASSERT_TRUE(succeeded(convert({"a"})));
  ASSERT_TRUE(childNode->hasOneUse());
  igraph::InstanceRecord *record = *childNode->uses().begin();
  EXPECT_EQ(record->getInstance().getOperation(), getInstance().getOperation());

  // A second run reaches the instance through the graph again.
  ASSERT_TRUE(succeeded(convert({"a_x", "z"})));
  ASSERT_TRUE(succeeded(verify(module.get())));
  // The pointer taken before the second run is used again, so the graph must update the existing
  // record to the new instance instead of making another.
  EXPECT_EQ(record->getInstance().getOperation(), getInstance().getOperation());
  std::string text = print();
  EXPECT_NE(text.find("hw.instance \"c\" sym @c @Child(b: %q : i8, a_x_x: %p "
                      ": i8) -> (y: i8, z_x: i8)"),
            std::string::npos)
      << text;
}

TEST_F(PortConverterTest, FailuresBeforeChangesLeaveTheDesign) {
  std::string before = print();
  for (TestBuilder::Mode mode :
       {TestBuilder::Mode::FailInit, TestBuilder::Mode::FailBuild}) {
    EXPECT_TRUE(failed(convert({"a", "y"}, mode)));
    EXPECT_EQ(print(), before);
  }
}

TEST_F(PortConverterTest, UntouchedRunKeepsTheInstances) {
  Operation *instance = getInstance();
  std::string before = print();
  unsigned numBuilt = 0;
  ASSERT_TRUE(succeeded(convert({}, TestBuilder::Mode::Rename, &numBuilt)));
  EXPECT_EQ(numBuilt, 4u);
  // Comparing the pointer catches an instance that was replaced by an identical one, which the
  // text comparison alone would miss.
  EXPECT_EQ(getInstance().getOperation(), instance);
  EXPECT_EQ(print(), before);
}

TEST_F(PortConverterTest, UnconnectedInputIsReported) {
  // Unlike a refusal by init or build, this failure shows up only at the instance, when a_x
  // already exists, so the test makes no claim about the design being unchanged.
  EXPECT_TRUE(failed(convert({"a"}, TestBuilder::Mode::Unconnected)));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "'hw.instance' op leaves input 'a_x' unconnected after "
                       "converting the ports of 'Child'");
}

TEST_F(PortConverterTest, BackedgeStandsForALaterValue) {
  OpBuilder builder(&context);
  Block *body = getModule("Top").getBodyBlock();
  builder.setInsertionPointToStart(body);
  Type i8 = builder.getI8Type();
  hw::Backedge backedge =
      hw::Backedge::create(builder, builder.getUnknownLoc(), i8);
  EXPECT_EQ(backedge.getType(), i8);
  Operation *output = body->getTerminator();
  output->setOperand(0, backedge);
  Value p = body->getArgument(0);
  hw::Backedge copy = backedge;
  // Copies share one placeholder: resolving the copy must also redirect the use made through
  // backedge and remove the cast.
  copy.resolve(p);
  EXPECT_EQ(output->getOperand(0), p);
  EXPECT_EQ(print().find("unrealized_conversion_cast"), std::string::npos);
  EXPECT_TRUE(succeeded(verify(module.get())));
}

} // namespace
