//===- IRBuildersTest.cpp - builders of the comb and emit operations ------===//
//
// The C++ builders that passes call and textual IR cannot reach: output files
// filled through a body callback, multiplexers with their two-state flag, and
// the recognition of an xor as a bitwise not.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Comb/CombOps.h"
#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/Emit/EmitOps.h"
#include "SVTransforms/ir/HW/HWOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelvo;

namespace {

// Gives each test its own context, since gtest constructs a fresh fixture per TEST_F; operations
// and types built in one test cannot reach another.
class IRBuildersTest : public ::testing::Test {
protected:
  IRBuildersTest() : context(makeRegistry()) {
    // Registering a dialect only makes it available. The parser loads registered dialects on
    // demand, but creating an operation directly from C++ needs its dialect loaded already, and
    // the first test parses nothing.
    context.loadAllAvailableDialects();
  }

  // Static because it runs in the constructor's initializer list, before `context` exists.
  static DialectRegistry makeRegistry() {
    DialectRegistry registry;
    registerHardwareDialects(registry);
    return registry;
  }

  MLIRContext context;
};

TEST_F(IRBuildersTest, FileBodyIsBuiltByTheCallback) {
  Location loc = UnknownLoc::get(&context);
  OwningOpRef<ModuleOp> design = ModuleOp::create(loc);
  ImplicitLocOpBuilder builder =
      ImplicitLocOpBuilder::atBlockEnd(loc, design->getBody());

  // Starts as null so that the check below can tell whether the callback ran at all.
  Operation *inner = nullptr;
  auto file = emit::FileOp::create(builder, "out/hier.json", [&] {
    // The constant goes through the same captured `builder`, whose insertion point sits in the
    // file's body while the callback runs; that is what places it inside the file.
    inner = hw::ConstantOp::create(builder, builder.getI8IntegerAttr(7));
  });
  // The callback ran inside the new file, and afterwards the builder is back
  // after the file.
  EXPECT_EQ(file.getFileName(), "out/hier.json");
  // No symbol was passed, so the file must carry none rather than one derived from its name.
  EXPECT_FALSE(file.getSymName());
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->getParentOp(), file.getOperation());
  EXPECT_EQ(builder.getInsertionBlock(), design->getBody());
  EXPECT_EQ(builder.getInsertionPoint(), design->getBody()->end());

  // The explicit-location form, with a symbol, and without a callback.
  OpBuilder plain(&context);
  // A builder made from a context alone has no insertion block; without this line the files would
  // be created detached from the design.
  plain.setInsertionPointToEnd(design->getBody());
  auto named = emit::FileOp::create(plain, loc, "b.txt", "b");
  EXPECT_EQ(named.getSymName(), "b");
  EXPECT_TRUE(named.getBodyBlock()->empty());
  auto empty = emit::FileOp::create(plain, loc, "c.txt");
  EXPECT_TRUE(empty.getBodyBlock()->empty());
  // Each creation inserts at the end of the body, so the file made last is the last operation.
  EXPECT_EQ(&design->getBody()->back(), empty.getOperation());

  EXPECT_TRUE(succeeded(verify(*design)));
}

TEST_F(IRBuildersTest, MuxKeepsItsTwoStateFlag) {
  OwningOpRef<ModuleOp> design = parseSourceString<ModuleOp>(R"mlir(
    hw.module @M(in %c : i1, in %a : !hw.array<2xi8>, in %b : !hw.array<2xi8>) {}
  )mlir",
                                                             &context);
  ASSERT_TRUE(design);
  auto module = *design->getOps<hw::HWModuleOp>().begin();
  Block *body = &module.getBody().front();
  // Inserting at the start keeps the new operations ahead of whatever already ends the block, and
  // successive creations still appear in the order they are made.
  OpBuilder builder = OpBuilder::atBlockBegin(body);
  Location loc = builder.getUnknownLoc();

  Value c = body->getArgument(0), a = body->getArgument(1),
        b = body->getArgument(2);
  auto fourState = comb::MuxOp::create(builder, loc, c, a, b);
  // The trailing argument is the two-state flag; the call above leaves it out and must get false.
  auto twoState = comb::MuxOp::create(builder, loc, c, a, b, true);
  EXPECT_FALSE(fourState.getTwoState());
  EXPECT_TRUE(twoState.getTwoState());
  // The result takes the type of the selected values, here an array, and not the i1 of the
  // condition.
  EXPECT_EQ(fourState.getType(), a.getType());
  EXPECT_EQ(twoState.getCond(), c);
  EXPECT_EQ(twoState.getTrueValue(), a);
  EXPECT_EQ(twoState.getFalseValue(), b);
  EXPECT_TRUE(succeeded(verify(*design)));
}

TEST_F(IRBuildersTest, CombBuildersGiveTheirResultTypes) {
  OwningOpRef<ModuleOp> design = parseSourceString<ModuleOp>(R"mlir(
    hw.module @M(in %a : i8, in %b : i8, in %c : i3) {}
  )mlir",
                                                             &context);
  ASSERT_TRUE(design);
  Block *body = &(*design->getOps<hw::HWModuleOp>().begin()).getBody().front();
  ImplicitLocOpBuilder builder =
      ImplicitLocOpBuilder::atBlockBegin(UnknownLoc::get(&context), body);
  Value a = body->getArgument(0), b = body->getArgument(1),
        c = body->getArgument(2);

  auto both = comb::AndOp::create(builder, a, b);
  // `a` is passed twice on purpose: repeated operands are kept, so the sum has three inputs.
  auto sum = comb::AddOp::create(builder, ValueRange{a, b, a}, true);
  auto cmp = comb::ICmpOp::create(builder, comb::ICmpPredicate::uge, a, b);
  auto cat = comb::ConcatOp::create(builder, ValueRange{a, c});
  // Takes three bits from bit 5 up, bits 5 to 7, which is the highest position where an i3 still
  // fits in an i8.
  auto top = comb::ExtractOp::create(builder, builder.getIntegerType(3), a, 5);
  EXPECT_EQ(both.getType(), a.getType());
  EXPECT_FALSE(both.getTwoState());
  EXPECT_EQ(sum.getInputs().size(), 3u);
  EXPECT_TRUE(sum.getTwoState());
  EXPECT_EQ(cmp.getPredicate(), comb::ICmpPredicate::uge);
  EXPECT_TRUE(cmp.getType().isInteger(1));
  // The widths add up: 8 bits of `a` and 3 bits of `c` give 11.
  EXPECT_TRUE(cat.getType().isInteger(11));
  EXPECT_EQ(top.getLowBit(), 5u);
  EXPECT_TRUE(succeeded(verify(*design)));
}

TEST_F(IRBuildersTest, ArithmeticBuildersAndFolds) {
  OwningOpRef<ModuleOp> design = parseSourceString<ModuleOp>(R"mlir(
    hw.module @M(in %a : i8, in %b : i8) {}
  )mlir",
                                                             &context);
  ASSERT_TRUE(design);
  Block *body = &(*design->getOps<hw::HWModuleOp>().begin()).getBody().front();
  ImplicitLocOpBuilder builder =
      ImplicitLocOpBuilder::atBlockBegin(UnknownLoc::get(&context), body);
  Value a = body->getArgument(0), b = body->getArgument(1);

  auto diff = comb::SubOp::create(builder, a, b);
  auto quotient = comb::DivSOp::create(builder, a, b, true);
  auto product = comb::MulOp::create(builder, ValueRange{a, b, a}, false);
  auto shift = comb::ShrSOp::create(builder, a, b);
  // The count is not passed but follows from the result width: 24 / 8 = 3 copies of `a`.
  auto repeated =
      comb::ReplicateOp::create(builder, builder.getIntegerType(24), a);
  auto parity = comb::ParityOp::create(builder, a);
  EXPECT_EQ(diff.getType(), a.getType());
  EXPECT_FALSE(diff.getTwoState());
  EXPECT_TRUE(quotient.getTwoState());
  EXPECT_EQ(product.getInputs().size(), 3u);
  EXPECT_EQ(shift.getLhs(), a);
  EXPECT_EQ(shift.getRhs(), b);
  EXPECT_EQ(repeated.getMultiple(), 3u);
  EXPECT_TRUE(parity.getType().isInteger(1));

  // Folding builds hw constants; a division by zero stays an operation.
  Value six = hw::ConstantOp::create(builder, APInt(8, 6));
  Value zero = hw::ConstantOp::create(builder, APInt(8, 0));
  // 6 << 6 is 384, or 0x180; cut to 8 bits this leaves 0x80. Had nothing folded, the value would
  // come from a shift and the constant lookup below would give null.
  Value folded = builder.createOrFold<comb::ShlOp>(six, six);
  auto constant = folded.getDefiningOp<hw::ConstantOp>();
  ASSERT_TRUE(constant);
  EXPECT_EQ(constant.getValue(), APInt(8, 0x80));
  // When folding declines, `createOrFold` returns the result of the operation it created, so the
  // defining operation is the division itself.
  Value byZero = builder.createOrFold<comb::DivUOp>(six, zero);
  EXPECT_TRUE(byZero.getDefiningOp<comb::DivUOp>());
  EXPECT_TRUE(succeeded(verify(*design)));
}

TEST_F(IRBuildersTest, RecognisesBitwiseNots) {
  OwningOpRef<ModuleOp> design = parseSourceString<ModuleOp>(R"mlir(
    hw.module @M(in %a : i4, in %b : i4) {
      %ones = hw.constant -1 : i4
      %seven = hw.constant 7 : i4
      %true = hw.constant true
      %0 = comb.xor %a, %ones : i4
      %1 = comb.xor bin %a, %ones : i4
      %2 = comb.xor %ones, %a : i4
      %3 = comb.xor %a, %seven : i4
      %4 = comb.xor %a, %b : i4
      %5 = comb.xor %a, %ones, %ones : i4
      %6 = comb.xor %a : i4
      %7 = comb.xor %true, %true : i1
    }
  )mlir",
                                                             &context);
  ASSERT_TRUE(design);
  std::vector<bool> isNot;
  // The walk meets the xors in textual order, so entry N of the vector belongs to the value %N.
  design->walk([&](comb::XorOp op) { isNot.push_back(op.isBinaryNot()); });
  // A not is an xor of exactly two operands whose second is an all-ones constant, with or without
  // `bin`. %2 has the constant first, %3 uses 7, which is 0111 in four bits, %4 has no constant,
  // and %5 and %6 have three operands and one. %7 counts because true is all ones in an i1.
  EXPECT_EQ(isNot, (std::vector<bool>{true, true, false, false, false, false,
                                      false, true}));
}

} // namespace
