//===- SVBuildersTest.cpp - sv builder callbacks and case patterns --------===//
//
// The sv builders that take callbacks run them with the builder inside the
// new bodies, in the documented order, and leave the builder where it was;
// the case pattern classes encode and decode their attributes.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/HW/HWTypes.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelvo;
using namespace trelvo::sv;

namespace {

// Builds small designs in memory through the sv operation builders and checks the resulting IR,
// without parsing text or running a pass. The fixture holds one context, one design and one
// builder parked ahead of the terminator of an hw.module, and the tests emit their statements at
// that point. Callbacks capture this same builder by reference, so an operation they create lands
// in a new body only if the builder under test has already moved the insertion point there. The
// helpers that insert elsewhere restore the insertion point, so they can be called between
// statements. Where a test verifies the design, it does so after emitting what it wants checked,
// because verification covers everything built so far.
class SVBuildersTest : public ::testing::Test {
protected:
  // The order matters: hardware operations can be created only after their dialects are loaded,
  // and the hw.module needs the enclosing design to be inserted into.
  SVBuildersTest() {
    DialectRegistry registry;
    registerHardwareDialects(registry);
    context.appendDialectRegistry(registry);
    context.loadAllAvailableDialects();
    module = ModuleOp::create(UnknownLoc::get(&context));
    // The statements under test stand in the body of an hw.module, ahead of
    // its terminator.
    builder.setInsertionPointToEnd(module->getBody());
    // The port list is empty, so the body has no arguments and the tests have to make their own
    // operands, as makeBit does.
    body = hw::HWModuleOp::create(builder, loc(), builder.getStringAttr("Test"),
                                  hw::ModulePortInfo())
               .getBodyBlock();
    builder.setInsertionPoint(body->getTerminator());
  }

  /// Declares the macro `name` at the top level of the design.
  void declareMacro(StringRef name) {
    // The guard puts the insertion point back on return, so a test can declare a macro in the
    // middle of emitting statements.
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToStart(module->getBody());
    // The null attributes leave out the argument list and the separate Verilog name, so the
    // macro's identifier is its symbol name.
    MacroDeclOp::create(builder, loc(), builder.getStringAttr(name),
                        ArrayAttr(), StringAttr());
  }

  /// A fresh i1 value in the module body.
  Value makeBit() {
    OpBuilder::InsertionGuard guard(builder);
    // Inserting at the front of the body makes the value dominate every statement emitted later at
    // the parked insertion point. Repeated calls therefore stack in reverse: the value made second
    // stands first.
    builder.setInsertionPointToStart(body);
    return ConstantXOp::create(builder, loc(), builder.getI1Type());
  }

  Location loc() { return UnknownLoc::get(&context); }

  // Declared before the design, so it is destroyed after it; the operations must not outlive the
  // context that owns their types and attributes.
  MLIRContext context;
  OwningOpRef<ModuleOp> module;
  /// The body of the hw.module that holds the statements.
  Block *body = nullptr;
  OpBuilder builder{&context};
};

TEST_F(SVBuildersTest, AlwaysRunsBodyInsideNewBlock) {
  Value clk = makeBit(), rst = makeBit();
  Block *outer = builder.getInsertionBlock();
  // Starts null so that a callback that never ran is caught by the assertion after the builder
  // returns.
  Operation *inBody = nullptr;
  auto always = AlwaysOp::create(
      builder, loc(), {EventControl::AtPosEdge, EventControl::AtNegEdge},
      ValueRange{clk, rst}, [&] {
        // Checked inside the callback, since afterwards the insertion point is back in the outer
        // block and the move could no longer be seen.
        EXPECT_NE(builder.getInsertionBlock(), outer);
        inBody = AssertPropertyOp::create(builder, loc(), clk, Value(),
                                          StringAttr());
      });
  ASSERT_TRUE(inBody);
  EXPECT_EQ(inBody->getBlock(), always.getBodyBlock());
  EXPECT_EQ(builder.getInsertionBlock(), outer);
  EXPECT_EQ(always->getBlock(), outer);
  // Events and clocks are parallel lists: entry 0 is the positive edge of clk and entry 1 the
  // negative edge of rst.
  ASSERT_EQ(always.getEvents().size(), 2u);
  EXPECT_EQ(always.getEvent(0), EventControl::AtPosEdge);
  EXPECT_EQ(always.getEvent(1), EventControl::AtNegEdge);
  EXPECT_EQ(always.getClocks()[1], rst);
  // The query is about what encloses an operation: the assertion sits in the always body, while
  // the always operation itself sits directly in the hw.module.
  EXPECT_TRUE(isInProceduralRegion(inBody));
  EXPECT_FALSE(isInProceduralRegion(always));
  EXPECT_TRUE(succeeded(verify(*module)));

  // Without a callback the body exists and is empty.
  auto empty = AlwaysOp::create(builder, loc(), {EventControl::AtEdge}, {clk});
  ASSERT_EQ(empty.getBody().getBlocks().size(), 1u);
  EXPECT_TRUE(empty.getBodyBlock()->empty());
}

// The event control is part of the attributes while the clock is an operand, so equal dictionaries
// say that the events match and nothing about the clocks. Attributes are uniqued in the context,
// which makes the comparison an identity check.
TEST_F(SVBuildersTest, AlwaysLikeOpsCompareByAttributes) {
  Value clk = makeBit();
  auto a = AlwaysFFOp::create(builder, loc(), EventControl::AtPosEdge, clk);
  auto b = AlwaysFFOp::create(builder, loc(), EventControl::AtPosEdge, clk);
  auto c = AlwaysFFOp::create(builder, loc(), EventControl::AtNegEdge, clk);
  EXPECT_EQ(a->getAttrDictionary(), b->getAttrDictionary());
  EXPECT_NE(a->getAttrDictionary(), c->getAttrDictionary());

  auto x = AlwaysOp::create(builder, loc(), {EventControl::AtPosEdge}, {clk});
  auto y = AlwaysOp::create(builder, loc(), {EventControl::AtPosEdge}, {clk});
  auto z = AlwaysOp::create(builder, loc(), {EventControl::AtEdge}, {clk});
  EXPECT_EQ(x->getAttrDictionary(), y->getAttrDictionary());
  EXPECT_NE(x->getAttrDictionary(), z->getAttrDictionary());
}

TEST_F(SVBuildersTest, IfDefElseExistsOnlyWithCallable) {
  declareMacro("M");
  Value bit = makeBit();

  struct Case {
    const char *name;
    bool giveElse;
    bool fillElse;
  };
  for (Case c :
       {Case{"then only", false, false}, Case{"empty else", true, false},
        Case{"filled else", true, true}}) {
    SCOPED_TRACE(c.name);
    Operation *thenOp = nullptr, *elseOp = nullptr;
    // Stays empty when no else is wanted. An empty std::function differs from a callable that does
    // nothing: the first gives no else block, the second gives an else block without operations.
    std::function<void()> elseCtor;
    if (c.giveElse)
      elseCtor = [&] {
        if (c.fillElse)
          elseOp = WireOp::create(builder, loc(), builder.getI1Type());
      };
    auto ifdef = IfDefOp::create(
        builder, loc(), "M",
        [&] { thenOp = WireOp::create(builder, loc(), bit.getType()); },
        elseCtor);
    ASSERT_TRUE(thenOp);
    EXPECT_EQ(thenOp->getBlock(), ifdef.getThenBlock());
    EXPECT_EQ(ifdef.hasElse(), c.giveElse);
    if (c.giveElse) {
      ASSERT_TRUE(ifdef.getElseBlock());
      EXPECT_EQ(ifdef.getElseBlock()->empty(), !c.fillElse);
    }
    // elseOp is set only by a callback that emits the wire; in the other two cases it is still
    // null and must not be dereferenced.
    if (c.fillElse) {
      EXPECT_EQ(elseOp->getBlock(), ifdef.getElseBlock());
    }
    EXPECT_EQ(ifdef.getCond().getIdent().getValue(), "M");
    EXPECT_EQ(ifdef.getCond().getName(), "M");
  }

  // The three spellings of the macro give the same condition attribute.
  auto byRef = IfDefOp::create(builder, loc(), "M");
  auto byAttr = IfDefOp::create(builder, loc(), builder.getStringAttr("M"));
  auto byIdent =
      IfDefOp::create(builder, loc(), MacroIdentAttr::get(&context, "M"));
  // The condition is an attribute uniqued in the context, so equal contents compare equal
  // whichever overload built it.
  EXPECT_EQ(byRef.getCond(), byAttr.getCond());
  EXPECT_EQ(byRef.getCond(), byIdent.getCond());
  EXPECT_FALSE(byRef.hasElse());
  EXPECT_TRUE(byRef.getThenBlock()->empty());

  // The procedural form inside a procedural block, then-only and with else.
  IfDefProceduralOp inner;
  // Declared outside the callback, like the handle above, so that the nested operations can be
  // inspected after the initial block is complete.
  IfOp plain;
  auto initial = InitialOp::create(builder, loc(), [&] {
    // The empty braces give no then callback, while the empty lambda still counts as a callable
    // for the else side, so an else block appears with nothing in it.
    inner = IfDefProceduralOp::create(builder, loc(), "M", {}, [] {});
    plain = IfOp::create(builder, loc(), bit,
                         [&] { IfOp::create(builder, loc(), bit); });
  });
  EXPECT_TRUE(inner.hasElse());
  EXPECT_TRUE(inner.getElseBlock()->empty());
  EXPECT_FALSE(plain.hasElse());
  // The count of one is the nested if alone; the block has no terminator that would add to it.
  EXPECT_EQ(plain.getThenBlock()->getOperations().size(), 1u);
  // The statements stand in the initial block once it exists.
  EXPECT_EQ(inner->getParentOp(), initial.getOperation());
  EXPECT_TRUE(isInProceduralRegion(inner));
  EXPECT_TRUE(isInProceduralRegion(plain));
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(SVBuildersTest, CaseCallsBackInOrderWithDefaultLast) {
  Value index;
  {
    // The index goes to the front of the body so that it dominates both case statements below.
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToStart(body);
    index = ConstantXOp::create(builder, loc(), builder.getIntegerType(2));
  }
  auto reg = RegOp::create(builder, loc(), builder.getI8Type(),
                           builder.getStringAttr("casez_tmp"),
                           hw::InnerSymAttr(), Value());
  Value value = ConstantXOp::create(builder, loc(), builder.getI8Type());

  const size_t numCases = 4;
  std::vector<size_t> calls;
  std::vector<Operation *> assigns;
  CaseOp caseOp;
  // The case statement is built inside a procedural block, while the register and the assigned
  // value are created before it and so dominate their uses.
  AlwaysCombOp::create(builder, loc(), [&] {
    // Two bits wide to match the index. Cases 0, 1 and 2 take the values 0, 1 and 2; the increment
    // after the default wraps to 0, which nothing reads.
    APInt counter(2, 0);
    // One callback both emits the body of case k and returns its pattern, so the insertion point
    // must be in region k before the call. The pattern is known only once the body has been
    // filled.
    caseOp = CaseOp::create(
        builder, loc(), CaseStmtType::CaseZStmt, index, numCases,
        [&](size_t k) -> std::unique_ptr<CasePattern> {
          calls.push_back(k);
          assigns.push_back(BPAssignOp::create(builder, loc(), reg, value));
          std::unique_ptr<CasePattern> pattern;
          if (k + 1 == numCases)
            pattern = std::make_unique<CaseDefaultPattern>(&context);
          else
            pattern = std::make_unique<CaseBitPattern>(counter, &context);
          ++counter;
          return pattern;
        });
  });
  ASSERT_TRUE(caseOp);
  // Each index is passed exactly once, in ascending order.
  EXPECT_EQ(calls, (std::vector<size_t>{0, 1, 2, 3}));
  ASSERT_EQ(caseOp.getCaseRegions().size(), numCases);
  for (size_t k = 0; k != numCases; ++k)
    EXPECT_EQ(assigns[k]->getBlock(), caseOp.getCaseBlock(k));
  EXPECT_EQ(caseOp.getCaseStyle(), CaseStmtType::CaseZStmt);
  ArrayAttr patterns = caseOp.getCasePatterns();
  ASSERT_EQ(patterns.size(), numCases);
  // Patterns without x or z bits are stored as integers of the index width, here i2 values 0 to 2,
  // and the default is stored as a unit attribute.
  for (int64_t k = 0; k != 3; ++k)
    EXPECT_EQ(patterns[k],
              builder.getIntegerAttr(builder.getIntegerType(2), k));
  EXPECT_TRUE(isa<UnitAttr>(patterns[3]));
  EXPECT_TRUE(succeeded(verify(*module)));

  // A default that is not the last case is rejected.
  InitialOp::create(builder, loc(), [&] {
    // Case 0 is the default and case 1 matches the value 1. Building this succeeds; the misplaced
    // default is reported only by the verifier.
    CaseOp::create(builder, loc(), CaseStmtType::CaseStmt, index, 2,
                   [&](size_t k) -> std::unique_ptr<CasePattern> {
                     if (k == 0)
                       return std::make_unique<CaseDefaultPattern>(&context);
                     return std::make_unique<CaseBitPattern>(APInt(2, 1),
                                                             &context);
                   });
  });
  // Returning success marks each diagnostic as handled, so the expected error is not printed. The
  // handler is installed only after the earlier verification, whose errors should still be seen.
  // The design stays invalid from here on, so no further check of it can follow.
  ScopedDiagnosticHandler silence(&context,
                                  [](Diagnostic &) { return success(); });
  EXPECT_TRUE(failed(verify(*module)));
}

TEST_F(SVBuildersTest, CasePatterns) {
  using Bit = CasePatternBit;
  struct Case {
    std::vector<Bit> bits; // lowest bit first
    bool hasX, hasZ;
    const char *text; // null when the attribute is an integer
  };
  // Bits are listed from the lowest up, but the text reads from the highest down: Zero, AnyZ, One
  // becomes "1z0". The first row has no x or z and becomes the integer 0 + 2 + 4 = 6 in three
  // bits.
  const Case cases[] = {
      {{Bit::Zero, Bit::One, Bit::One}, false, false, nullptr},
      {{Bit::AnyX, Bit::One}, true, false, "1x"},
      {{Bit::Zero, Bit::AnyZ, Bit::One}, false, true, "1z0"},
      {{Bit::AnyZ, Bit::AnyX}, true, true, "xz"},
  };
  for (const Case &c : cases) {
    std::unique_ptr<CasePattern> pattern =
        std::make_unique<CaseBitPattern>(c.bits, &context);
    EXPECT_EQ(pattern->hasX(), c.hasX);
    EXPECT_EQ(pattern->hasZ(), c.hasZ);
    Attribute attr = pattern->attr();
    if (c.text) {
      ASSERT_TRUE(isa<StringAttr>(attr));
      EXPECT_EQ(cast<StringAttr>(attr).getValue(), c.text);
    } else {
      ASSERT_TRUE(isa<IntegerAttr>(attr));
      EXPECT_EQ(cast<IntegerAttr>(attr).getValue(), APInt(3, 6));
    }
    // Decoding gives back the same bits.
    std::unique_ptr<CasePattern> decoded = CasePattern::fromAttr(attr);
    ASSERT_TRUE(decoded);
    // The static cast relies on integer and string attributes decoding to bit patterns; only the
    // unit attribute stands for the default.
    auto *bits = static_cast<CaseBitPattern *>(decoded.get());
    ASSERT_EQ(bits->getWidth(), c.bits.size());
    for (unsigned i = 0; i != c.bits.size(); ++i)
      EXPECT_EQ(bits->getBit(i), c.bits[i]);
  }

  CaseBitPattern value(APInt(4, 5), &context);
  EXPECT_FALSE(value.hasX());
  EXPECT_FALSE(value.hasZ());
  EXPECT_EQ(value.attr(),
            IntegerAttr::get(IntegerType::get(&context, 4), APInt(4, 5)));

  std::unique_ptr<CasePattern> fallback =
      std::make_unique<CaseDefaultPattern>(&context);
  EXPECT_FALSE(fallback->hasX());
  EXPECT_FALSE(fallback->hasZ());
  EXPECT_EQ(fallback->attr(), UnitAttr::get(&context));
  std::unique_ptr<CasePattern> decodedDefault =
      CasePattern::fromAttr(fallback->attr());
  ASSERT_TRUE(decodedDefault);
  EXPECT_TRUE(dynamic_cast<CaseDefaultPattern *>(decodedDefault.get()));
  // A character that is no pattern digit makes decoding return null instead of a pattern, so
  // callers must test the result.
  EXPECT_FALSE(CasePattern::fromAttr(StringAttr::get(&context, "q")));
}

TEST_F(SVBuildersTest, ValueAndStatementBuilders) {
  Value bit = makeBit();
  // Three elements need a two-bit index, which is the width of the index created below.
  auto arrayType = hw::ArrayType::get(builder.getI8Type(), 3);
  auto structType = hw::StructType::get(
      &context, {{builder.getStringAttr("a"), builder.getI8Type()},
                 {builder.getStringAttr("b"), builder.getI1Type()}});

  auto mem = RegOp::create(builder, loc(), arrayType, StringAttr(),
                           hw::InnerSymAttr(), Value());
  // The builder takes the element type and wraps it in an inout type itself. A null name leaves
  // the operation without a name attribute.
  EXPECT_EQ(mem.getType(), hw::InOutType::get(arrayType));
  EXPECT_FALSE(mem.getNameAttr());
  Value index = ConstantXOp::create(builder, loc(), builder.getIntegerType(2));
  auto element = ArrayIndexInOutOp::create(builder, loc(), mem, index);
  // Result types are inferred step by step: an inout of the array gives an inout of i8, and
  // reading that gives a plain i8.
  EXPECT_EQ(element.getType(), hw::InOutType::get(builder.getI8Type()));
  auto read = ReadInOutOp::create(builder, loc(), element);
  EXPECT_EQ(read.getType(), builder.getI8Type());

  auto strct =
      WireOp::create(builder, loc(), structType, builder.getStringAttr("s"));
  auto field = StructFieldInOutOp::create(builder, loc(), strct,
                                          builder.getStringAttr("b"));
  EXPECT_EQ(field.getType(), hw::InOutType::get(builder.getI1Type()));
  AssignOp::create(builder, loc(), field, bit);

  // Accessing or reading storage counts as an expression, but declaring the storage does not.
  EXPECT_TRUE(isExpression(element));
  EXPECT_TRUE(isExpression(read));
  EXPECT_TRUE(isExpression(field));
  EXPECT_TRUE(isExpression(bit.getDefiningOp()));
  EXPECT_FALSE(isExpression(mem));

  // Unclocked and clocked property assertions.
  auto unclocked = AssertPropertyOp::create(builder, loc(), bit, bit,
                                            builder.getStringAttr("l"));
  EXPECT_FALSE(unclocked.getEvent());
  EXPECT_FALSE(unclocked.getClock());
  EXPECT_EQ(unclocked.getEnable(), bit);
  auto clocked = CoverPropertyOp::create(
      builder, loc(), EventControl::AtNegEdge, bit, bit, Value(), StringAttr());
  EXPECT_EQ(clocked.getEvent(), EventControl::AtNegEdge);
  // A null value passed for an optional operand adds no operand at all, so group 1 has one entry
  // and group 2 is empty.
  EXPECT_EQ(clocked.getODSOperands(1).size(), 1u);
  EXPECT_TRUE(clocked.getODSOperands(2).empty());

  // Moving a clocked assertion into an always block on its clock.
  std::optional<EventControl> event = clocked.getEvent();
  ASSERT_TRUE(event);
  // The event and clock move to the always block and the new assertion keeps only property, enable
  // and label. The old operation is read inside the callback, so it can be erased only after the
  // builder returns.
  auto always = AlwaysOp::create(
      builder, clocked.getLoc(), {*event}, {clocked.getClock()}, [&] {
        CoverPropertyOp::create(builder, clocked.getLoc(),
                                clocked.getProperty(), clocked.getEnable(),
                                clocked.getLabelAttr());
      });
  clocked.erase();
  ASSERT_EQ(always.getBodyBlock()->getOperations().size(), 1u);
  auto moved = cast<CoverPropertyOp>(always.getBodyBlock()->front());
  EXPECT_FALSE(moved.getEvent());
  EXPECT_EQ(always.getEvent(0), EventControl::AtNegEdge);

  // The verbatim overloads.
  auto text = VerbatimOp::create(builder, loc(), "plain");
  EXPECT_EQ(text.getText(), "plain");
  std::string json = "{{0}}";
  VerbatimOp::create(builder, loc(), llvm::Twine("a") + "b");
  // This builder carries its own location, so the overload used with it takes no location
  // argument.
  ImplicitLocOpBuilder implicit(loc(), builder);
  auto withSymbols = VerbatimOp::create(
      implicit, json, {},
      implicit.getArrayAttr({FlatSymbolRefAttr::get(&context, "Top")}));
  EXPECT_EQ(withSymbols.getSymbols()->size(), 1u);

  // Verilog attribute annotations.
  EXPECT_FALSE(hasSVAttributes(text));
  setSVAttributes(text, {SVAttributeAttr::get(
                            &context, builder.getStringAttr("keep"), {})});
  EXPECT_TRUE(hasSVAttributes(text));
  // Setting an empty list and storing an empty array directly both count as having no annotations;
  // the query depends on the contents, not on the mere presence of the attribute.
  setSVAttributes(text, {});
  EXPECT_FALSE(hasSVAttributes(text));
  text->setAttr("sv.attributes", builder.getArrayAttr({}));
  EXPECT_FALSE(hasSVAttributes(text));

  // The symbol reference above names its target, so the declaration may follow the use, as long as
  // it exists before verification.
  declareMacro("Top");
  EXPECT_TRUE(succeeded(verify(*module)));
}

// The Verilog name wins when one is given, and the symbol name is used otherwise. Two declarations
// with the distinct symbols A and A_0 can therefore share the identifier A.
TEST_F(SVBuildersTest, MacroIdentifier) {
  auto plain = MacroDeclOp::create(builder, loc(), builder.getStringAttr("A"),
                                   ArrayAttr(), StringAttr());
  auto renamed = MacroDeclOp::create(
      builder, loc(), builder.getStringAttr("A_0"),
      builder.getStrArrayAttr({"x"}), builder.getStringAttr("A"));
  EXPECT_EQ(plain.getMacroIdentifier(), "A");
  EXPECT_EQ(renamed.getMacroIdentifier(), "A");
  EXPECT_EQ(renamed.getSymName(), "A_0");
}

} // namespace
