//===- HWIRTest.cpp - hw dialect C++ entry points -------------------------===//
//
// The builders, port editing, folding hooks and queries of the hw dialect that
// passes call and textual IR cannot reach: module creation with and without a
// terminator, `modifyPorts`, instance creation from a module, constant
// creation through `createOrFold`, type inference of array and struct
// accessors, the generated-module queries and the inner-symbol walk.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Dialects.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/HW/InnerSymbolTable.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace trelvo;
using namespace trelvo::hw;

namespace {

// Builds hw IR through C++ calls and compares the types, names, numbers and operands that come
// back with hand-computed values, mostly ending with the verifier. The tests share a fixture
// holding one context, one builder and an empty top module that new operations are appended to. A
// test that fills a module body first moves the builder in front of that body's terminator, or
// moves the finished operations there. Two tests parse text into a separate module instead,
// because they query operations rather than build them. The fixture is made anew for each test, so
// symbol names such as M and Sub can recur.
class HWIRTest : public ::testing::Test {
protected:
  HWIRTest() {
    DialectRegistry registry;
    registerHardwareDialects(registry);
    // The context is default-constructed as a member, so the dialects are added afterwards.
    // Appending only makes them available; the load call that follows is needed before their types
    // and operations can be created from C++.
    context.appendDialectRegistry(registry);
    context.loadAllAvailableDialects();
    builder = std::make_unique<OpBuilder>(&context);
    loc = builder->getUnknownLoc();
    top = ModuleOp::create(loc);
    // Operations go to the end of the top module until a test moves the insertion point. Creating
    // a module leaves the builder outside the new body.
    builder->setInsertionPointToEnd(top->getBody());
  }

  // Sets only name, type and direction. The type is the bare one even for an inout port, and
  // argNum is left for the port list read back from a module to report.
  PortInfo port(StringRef name, Type type, PortDirection dir) {
    PortInfo info;
    info.name = builder->getStringAttr(name);
    info.type = type;
    info.dir = dir;
    return info;
  }

  /// Ports (in a : i8, out y : i8, inout io : i4, in b : i1).
  ModulePortInfo samplePorts() {
    // Inputs and inouts share one numbering and outputs have their own. Here a, io and b are
    // inputs 0, 1 and 2, and y is output 0, although y stands second in the list. The index
    // arguments and argNum checks in the tests below rely on this.
    return ModulePortInfo(
        {port("a", builder->getI8Type(), PortDirection::Input),
         port("y", builder->getI8Type(), PortDirection::Output),
         port("io", builder->getIntegerType(4), PortDirection::InOut),
         port("b", builder->getI1Type(), PortDirection::Input)});
  }

  static SmallVector<std::string> names(const ModulePortInfo &ports) {
    SmallVector<std::string> result;
    for (const PortInfo &info : ports)
      result.push_back(info.getName().str());
    return result;
  }

  // The context is declared first because the location's initializer uses it, and because members
  // are destroyed in reverse order: the top module and the builder must go before the context that
  // owns their types and attributes.
  MLIRContext context;
  std::unique_ptr<OpBuilder> builder;
  Location loc = UnknownLoc::get(&context);
  OwningOpRef<ModuleOp> top;
};

TEST_F(HWIRTest, ModuleCreateEnsuresOperandlessTerminator) {
  auto module = HWModuleOp::create(*builder, loc, builder->getStringAttr("M"),
                                   samplePorts());
  Block *body = module.getBodyBlock();
  // The terminator is the only operation and has no operands, although the module has one output.
  // Until the caller supplies a value for y the module is incomplete.
  ASSERT_EQ(body->getOperations().size(), 1u);
  auto output = dyn_cast<OutputOp>(body->getTerminator());
  ASSERT_TRUE(output);
  EXPECT_EQ(output.getNumOperands(), 0u);
  ASSERT_EQ(body->getNumArguments(), 3u);
  // Three arguments stand for a, io and b, since an output gets none. The inout wrapper appears
  // only on the block argument; the port list read back below reports plain i4 with an inout
  // direction.
  EXPECT_EQ(body->getArgument(1).getType(),
            InOutType::get(builder->getIntegerType(4)));
  // No parameters were passed, yet the attribute is present and empty, so callers can iterate over
  // it without a null check.
  EXPECT_TRUE(module.getParameters());
  EXPECT_TRUE(module.getParameters().empty());

  ModulePortInfo ports = module.getPortList();
  ASSERT_EQ(ports.size(), 4u);
  EXPECT_TRUE(ports.at(2).isInOut());
  EXPECT_EQ(ports.at(2).type, builder->getIntegerType(4));
  // The position in the list and argNum differ: io is port 2 but input 1, b is port 3 but input 2,
  // and y is port 1 but output 0.
  EXPECT_EQ(ports.at(2).argNum, 1u);
  EXPECT_EQ(ports.at(3).argNum, 2u);
  EXPECT_EQ(ports.at(1).argNum, 0u);
  EXPECT_EQ(ports.sizeInputs(), 3u);
  EXPECT_EQ(ports.sizeOutputs(), 1u);

  // The terminator takes one operand per output port.
  output->setOperands(body->getArgument(0));
  EXPECT_TRUE(succeeded(verify(*top)));

  // Without the terminator the body stays completely empty, for callers that add their own. This
  // module is created after the verifier call, which therefore does not cover it.
  auto bare = HWModuleOp::create(*builder, loc, builder->getStringAttr("N"),
                                 ModulePortInfo(), {}, {}, {},
                                 /*shouldEnsureTerminator=*/false);
  EXPECT_TRUE(bare.getBodyBlock()->empty());
}

TEST_F(HWIRTest, ModuleCreateCarriesParametersAttributesAndComment) {
  ArrayAttr params = builder->getArrayAttr(
      {ParamDeclAttr::get(builder->getStringAttr("W"), builder->getI32Type(),
                          builder->getI32IntegerAttr(8))});
  NamedAttribute extra(builder->getStringAttr("hw.extra"),
                       builder->getUnitAttr());
  // The trailing arguments are parameters, extra attributes and comment, in that order. Each is
  // read back separately so that a mix-up between them would show.
  auto module = HWModuleOp::create(*builder, loc, builder->getStringAttr("M"),
                                   ModulePortInfo(), params, {extra},
                                   builder->getStringAttr("note"));
  EXPECT_EQ(module.getParameters(), params);
  EXPECT_TRUE(module->hasAttr("hw.extra"));
  EXPECT_EQ(module.getCommentAttr(), builder->getStringAttr("note"));
  EXPECT_EQ(cast<HWModuleLike>(module.getOperation()).getModuleNameAttr(),
            builder->getStringAttr("M"));
}

TEST_F(HWIRTest, ModifyPortsOnModule) {
  auto module = HWModuleOp::create(*builder, loc, builder->getStringAttr("M"),
                                   samplePorts());
  Block *body = module.getBodyBlock();
  module.getOutputOp()->setOperands(body->getArgument(0));
  // Kept to show that b's argument survives the edit as the same value, so its existing uses would
  // stay valid. It also ends at index 2: one input is inserted before it and one is erased.
  Value oldB = body->getArgument(2);

  auto mutableModule = cast<HWMutableModuleLike>(module.getOperation());
  // Insert before input 0 and at the end; erase the inout (input 1);
  // replace the only output by two new ones.
  std::pair<unsigned, PortInfo> insertInputs[] = {
      {0, port("first", builder->getI4Type(), PortDirection::Input)},
      {3, port("last", builder->getI2Type(), PortDirection::InOut)}};
  // Indices count the outputs as they were before the edit. With one old output, 0 means before y
  // and 1 means after the last output.
  std::pair<unsigned, PortInfo> insertOutputs[] = {
      {0, port("o0", builder->getI1Type(), PortDirection::Output)},
      {1, port("o1", builder->getI2Type(), PortDirection::Output)}};
  // Also an index into the old inputs, so 1 is io even though an input is inserted in front of it.
  // Nothing in the body uses io, which lets its block argument be erased.
  unsigned eraseInputs[] = {1};
  unsigned eraseOutputs[] = {0};
  // Drops the operand that fed y before y is erased. The values for the new outputs are set after
  // the edit.
  module.getOutputOp()->setOperands({});
  mutableModule.modifyPorts(insertInputs, insertOutputs, eraseInputs,
                            eraseOutputs);

  ModulePortInfo ports = module.getPortList();
  // Traced from a, y, io, b: first goes before a, o0 takes its place before y, y and io disappear,
  // b stays, and the two end insertions follow, with last ahead of o1.
  EXPECT_EQ(names(ports),
            (SmallVector<std::string>{"first", "a", "o0", "b", "last", "o1"}));
  ASSERT_EQ(body->getNumArguments(), 4u);
  EXPECT_EQ(body->getArgument(0).getType(), builder->getI4Type());
  EXPECT_EQ(body->getArgument(1).getType(), builder->getI8Type());
  EXPECT_EQ(body->getArgument(2), oldB);
  EXPECT_EQ(body->getArgument(3).getType(),
            InOutType::get(builder->getI2Type()));
  // The last input is number 3 after first, a and b; o1 is output 1 after o0.
  EXPECT_EQ(ports.at(4).argNum, 3u);
  EXPECT_EQ(ports.at(5).argNum, 1u);

  // The caller fixes the terminator.
  Value zero1 = ConstantOp::create(*builder, loc, APInt(1, 0));
  Value zero2 = ConstantOp::create(*builder, loc, APInt(2, 0));
  // The builder still points at the end of the top module, so both constants were created outside
  // the body. They must precede the terminator that uses them.
  zero1.getDefiningOp()->moveBefore(module.getOutputOp());
  zero2.getDefiningOp()->moveBefore(module.getOutputOp());
  module.getOutputOp()->setOperands({zero1, zero2});
  EXPECT_TRUE(succeeded(verify(*top)));
}

TEST_F(HWIRTest, ModifyPortsOnExternModule) {
  auto module = HWModuleExternOp::create(
      *builder, loc, builder->getStringAttr("E"), samplePorts(), "e_verilog");
  EXPECT_EQ(module.getVerilogNameAttr(), builder->getStringAttr("e_verilog"));
  std::pair<unsigned, PortInfo> insertOutputs[] = {
      {1, port("z", builder->getI1Type(), PortDirection::Output)}};
  // Both indices refer to the old inputs, so they name a and b. If 0 were erased before 2 was
  // looked up, only two inputs would be left and 2 would be out of range.
  unsigned eraseInputs[] = {0, 2};
  cast<HWMutableModuleLike>(module.getOperation())
      .modifyPorts({}, insertOutputs, eraseInputs, {});
  // The new output has index 1, equal to the number of old outputs, so it goes to the very end,
  // after io, and not directly behind y.
  EXPECT_EQ(names(module.getPortList()),
            (SmallVector<std::string>{"y", "io", "z"}));
  EXPECT_TRUE(succeeded(verify(module)));
}

TEST_F(HWIRTest, InstanceFromModule) {
  auto sub = HWModuleExternOp::create(
      *builder, loc, builder->getStringAttr("Sub"), samplePorts());
  auto top2 = HWModuleOp::create(*builder, loc, builder->getStringAttr("Top"),
                                 samplePorts());
  Block *body = top2.getBodyBlock();
  // Top has the same ports as Sub, so its block arguments serve directly as the instance's
  // operands and the instance result as Top's output. The instance must come before the terminator
  // for that.
  builder->setInsertionPoint(top2.getOutputOp());
  auto inst =
      InstanceOp::create(*builder, loc, sub, "u0", body->getArguments(), {},
                         InnerSymAttr::get(builder->getStringAttr("u0")));
  top2.getOutputOp()->setOperands(inst.getResults());
  EXPECT_EQ(inst.getInstanceName(), "u0");
  EXPECT_EQ(inst.getModuleName(), "Sub");
  EXPECT_EQ(inst.getNumResults(), 1u);
  EXPECT_EQ(inst.getReferencedModule(), sub.getOperation());
  // Field 0 carries the symbol of the instance as a whole. Asking for a field without a symbol
  // gives a null attribute.
  EXPECT_EQ(inst.getInnerSymAttr().getSymIfExists(0),
            builder->getStringAttr("u0"));
  EXPECT_FALSE(inst.getInnerSymAttr().getSymIfExists(1));
  EXPECT_FALSE(inst.getDoNotPrint());
  auto edge = cast<igraph::InstanceOpInterface>(inst.getOperation());
  EXPECT_EQ(edge.getReferencedModuleNameAttr(), builder->getStringAttr("Sub"));
  EXPECT_EQ(edge.getInstanceNameAttr(), builder->getStringAttr("u0"));
  EXPECT_TRUE(succeeded(verify(*top)));

  unsigned count = 0;
  // The callback returns success to continue the walk. The counter is needed because the checks
  // inside would pass unnoticed if the callback never ran; one call also shows that ports without
  // inner symbols are not reported.
  EXPECT_TRUE(succeeded(InnerSymbolTable::walkSymbols(
      top2, [&](StringAttr name, const InnerSymTarget &target) {
        EXPECT_EQ(name.getValue(), "u0");
        EXPECT_EQ(target.op, inst.getOperation());
        EXPECT_EQ(target.fieldID, 0u);
        ++count;
        return success();
      })));
  EXPECT_EQ(count, 1u);

  auto ref = InnerRefAttr::get(builder->getStringAttr("Top"),
                               builder->getStringAttr("u0"));
  EXPECT_EQ(ref.getModule().getValue(), "Top");
  EXPECT_EQ(ref.getName().getValue(), "u0");
}

TEST_F(HWIRTest, ConstantsThroughCreateOrFold) {
  // The result type comes from the width of the APInt, so 8 bits give i8. The value 200 fits as an
  // unsigned number; read as signed, the same bits are -56, so the comparison is on the bit
  // pattern.
  Value c = builder->createOrFold<ConstantOp>(loc, APInt(8, 200));
  auto constant = c.getDefiningOp<ConstantOp>();
  ASSERT_TRUE(constant);
  EXPECT_EQ(constant.getValue(), APInt(8, 200));
  EXPECT_EQ(c.getType(), builder->getI8Type());

  // Width zero is a valid constant and gives i0.
  Value zeroWidth =
      builder->createOrFold<ConstantOp>(loc, APInt(0, uint64_t(0)));
  ASSERT_TRUE(zeroWidth.getDefiningOp<ConstantOp>());
  EXPECT_EQ(zeroWidth.getType(), builder->getIntegerType(0));

  auto fromAttr = ConstantOp::create(
      *builder, loc, builder->getIntegerAttr(builder->getI4Type(), 3));
  EXPECT_EQ(fromAttr.getValue(), APInt(4, 3));

  auto *dialect = context.getLoadedDialect<HWDialect>();
  // This is the hook MLIR's folding uses to turn a folded attribute back into an operation. It
  // signals failure with null, hence the null test before isa.
  Operation *materialized = dialect->materializeConstant(
      *builder, builder->getIntegerAttr(builder->getI4Type(), 5),
      builder->getI4Type(), loc);
  ASSERT_TRUE(materialized && isa<ConstantOp>(materialized));

  Type arrayType = ArrayType::get(builder->getI4Type(), 2);
  ArrayAttr fields =
      builder->getArrayAttr({builder->getIntegerAttr(builder->getI4Type(), 1),
                             builder->getIntegerAttr(builder->getI4Type(), 2)});
  auto aggregate =
      AggregateConstantOp::create(*builder, loc, arrayType, fields);
  EXPECT_EQ(aggregate.getFields(), fields);
  EXPECT_TRUE(succeeded(verify(aggregate)));
  EXPECT_TRUE(isCombinational(aggregate));
  EXPECT_TRUE(isCombinational(constant));
}

TEST_F(HWIRTest, AccessorsInferTheirTypes) {
  // An alias around an array of three i8, passed as a port type, so the accessors below must look
  // through the alias to find element type and size.
  auto alias = TypeAliasType::get(
      &context,
      SymbolRefAttr::get(builder->getStringAttr("ns"),
                         {FlatSymbolRefAttr::get(&context, "a")}),
      ArrayType::get(builder->getI8Type(), 3));
  auto structType = StructType::get(
      &context, {{builder->getStringAttr("p"), builder->getI1Type()},
                 {builder->getStringAttr("q"), builder->getI8Type()}});
  ModulePortInfo ports({port("arr", alias, PortDirection::Input),
                        port("s", structType, PortDirection::Input)});
  auto module =
      HWModuleOp::create(*builder, loc, builder->getStringAttr("M"), ports);
  Block *body = module.getBodyBlock();
  builder->setInsertionPoint(module.getOutputOp());

  // Three elements need a 2-bit index; element 1 is selected.
  Value index = ConstantOp::create(*builder, loc, APInt(2, 1));
  auto get = ArrayGetOp::create(*builder, loc, body->getArgument(0), index);
  EXPECT_EQ(get.getType(), builder->getI8Type());

  auto extract = StructExtractOp::create(*builder, loc, body->getArgument(1),
                                         builder->getStringAttr("q"));
  EXPECT_EQ(extract.getFieldIndex(), 1u);
  EXPECT_EQ(extract.getType(), builder->getI8Type());
  auto inject = StructInjectOp::create(
      *builder, loc, body->getArgument(1), builder->getStringAttr("p"),
      ConstantOp::create(*builder, loc, APInt(1, 1)));
  EXPECT_EQ(inject.getFieldIndex(), 0u);

  auto create = ArrayCreateOp::create(*builder, loc, ValueRange{get, extract});
  EXPECT_EQ(create.getType(), ArrayType::get(builder->getI8Type(), 2));
  // The sizes add up to 2 + 3 = 5, and the result is a plain array type even though one operand
  // has the alias type.
  auto concat = ArrayConcatOp::create(
      *builder, loc, ValueRange{create.getResult(), body->getArgument(0)});
  EXPECT_EQ(concat.getType(), ArrayType::get(builder->getI8Type(), 5));
  // The width is the number of bits needed to address each element: none for a single element, one
  // for two, and three for five, because two bits reach only four.
  EXPECT_EQ(getArrayIndexWidth(1), 0u);
  EXPECT_EQ(getArrayIndexWidth(2), 1u);
  EXPECT_EQ(getArrayIndexWidth(5), 3u);
  EXPECT_TRUE(isCombinational(concat));
  EXPECT_TRUE(succeeded(verify(*top)));
}

TEST_F(HWIRTest, GeneratedModuleQueries) {
  const char *source = R"mlir(
    hw.generator.schema @Fifo, "fifo_gen", ["WIDTH"]
    hw.module.generated @Named, @Fifo(in clk : i1, out q : i8)
        attributes {WIDTH = 8 : i32, verilogName = "my_fifo"}
    hw.module.generated @Plain, @Nowhere(out q : i8)
  )mlir";
  // Parsing also runs the verifier, so success here shows that @Plain is accepted although its
  // generator kind names a symbol that is not defined.
  OwningOpRef<ModuleOp> parsed = parseSourceString<ModuleOp>(source, &context);
  ASSERT_TRUE(parsed);
  auto ops = parsed->getBody()->getOps<HWModuleGeneratedOp>();
  auto it = ops.begin();
  // The filter skips the schema, and the two initializers run left to right, so the first takes
  // @Named and the second the operation after it.
  HWModuleGeneratedOp named = *it++, plain = *it;

  auto schema =
      dyn_cast_or_null<HWGeneratorSchemaOp>(named.getGeneratorKindOp());
  ASSERT_TRUE(schema);
  EXPECT_EQ(schema.getDescriptor(), "fifo_gen");
  EXPECT_EQ(schema.getRequiredAttrs(), builder->getStrArrayAttr({"WIDTH"}));
  // An explicit verilogName wins; without one, as for @Plain below, the symbol name is used.
  EXPECT_EQ(named.getVerilogModuleNameAttr().getValue(), "my_fifo");
  EXPECT_EQ(named.getPortList().size(), 2u);
  EXPECT_EQ(plain.getGeneratorKindOp(), nullptr);
  EXPECT_EQ(plain.getVerilogModuleNameAttr().getValue(), "Plain");
}

TEST_F(HWIRTest, CombinationalOps) {
  // An operation nothing is known about is neither, whatever its dialect.
  context.allowUnregisteredDialects();
  OperationState state(loc, "comb.anything");
  Operation *unknownOp = Operation::create(state);
  // For an unregistered operation hasTrait answers false, so the comb prefix alone grants nothing.
  EXPECT_FALSE(unknownOp->hasTrait<Expression>());
  EXPECT_FALSE(isCombinational(unknownOp));
  // The operation was never inserted into a block, so nothing else owns it and it has to be
  // destroyed by hand.
  unknownOp->destroy();

  auto sub = HWModuleExternOp::create(
      *builder, loc, builder->getStringAttr("Sub"), ModulePortInfo());
  auto inst = InstanceOp::create(*builder, loc, sub, "u", ValueRange());
  EXPECT_FALSE(isCombinational(inst));
  EXPECT_FALSE(isCombinational(sub));
}

TEST_F(HWIRTest, EmptyInnerSymbolNamesDoNotVerify) {
  // The parsers refuse an empty inner symbol name; one set through C++
  // reaches the module's verifier, which refuses it too.
  auto sub = HWModuleExternOp::create(
      *builder, loc, builder->getStringAttr("Sub"), ModulePortInfo());
  auto module = HWModuleOp::create(*builder, loc, builder->getStringAttr("M"),
                                   ModulePortInfo());
  builder->setInsertionPoint(module.getBodyBlock()->getTerminator());
  auto inst = InstanceOp::create(*builder, loc, sub, "u", ValueRange());
  // Confirms that the design verifies before the change, so the failure below can only come from
  // the empty name.
  ASSERT_TRUE(succeeded(verify(*top)));

  std::string message;
  // Returning success marks the diagnostic as handled, so it is not printed. Each diagnostic
  // overwrites the message, leaving the last one for the comparison.
  ScopedDiagnosticHandler capture(&context, [&](Diagnostic &diag) {
    message = diag.str();
    return success();
  });
  inst.setInnerSymAttr(InnerSymAttr::get(builder->getStringAttr("")));
  EXPECT_TRUE(failed(verify(*top)));
  EXPECT_EQ(message, "'hw.instance' op needs a non-empty inner symbol name");
}

TEST_F(HWIRTest, ExpressionTraitOnEveryValueOp) {
  OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(R"mlir(
    hw.module @M<W: i32 = 1>(in %a : i8, in %i : i1, in %j : i2, in %c : i1,
                             in %s : !hw.struct<f: i8>) {
      %0 = hw.constant 1 : i8
      %1 = hw.aggregate_constant [1 : i8, 2 : i8] : !hw.array<2xi8>
      %2 = hw.param.value "W" : i32
      %3 = hw.array_create %a, %a : i8
      %4 = hw.array_concat %3, %3 : !hw.array<2xi8>, !hw.array<2xi8>
      %5 = hw.array_get %3[%i] : !hw.array<2xi8>, i1
      %6 = hw.array_slice %4[%j] : (!hw.array<4xi8>) -> !hw.array<2xi8>
      %7 = hw.struct_create (%a) : !hw.struct<f: i8>
      %8 = hw.struct_extract %s["f"] : !hw.struct<f: i8>
      %9 = hw.struct_inject %s["f"], %a : !hw.struct<f: i8>
      %10 = comb.mux %c, %a, %a : i8
      %11 = comb.xor %a, %a : i8
      %12 = comb.icmp eq %a, %a : i8
      %13 = comb.concat %a, %a : i8, i8
      %14 = comb.extract %a from 2 : (i8) -> i4
      %15 = sv.constantX : i8
      %r = sv.reg : !hw.inout<i8>
      %16 = sv.read_inout %r : !hw.inout<i8>
      %17 = sv.indexed_part_select_inout %r[%i : 2] : !hw.inout<i8>, i1
      sv.assign %r, %16 : i8
      hw.output
    })mlir",
                                                             &context);
  ASSERT_TRUE(module);
  auto body = cast<HWModuleOp>(module->getBody()->front()).getBodyBlock();

  // Reads and accessors of storage are expressions, not combinational.
  DenseMap<StringRef, std::pair<bool, bool>> expected = {
      {"sv.reg", {false, false}},
      {"sv.read_inout", {true, false}},
      {"sv.assign", {false, false}},
      {"hw.output", {false, false}},
      {"sv.indexed_part_select_inout", {true, false}}};
  for (Operation &op : *body) {
    // The table lists only the exceptions; an operation missing from it must be both an expression
    // and combinational. So comb.mux is checked against true and true, sv.reg against false and
    // false. An operation added to the text above needs an entry unless both hold for it.
    auto [expression, combinational] =
        expected.lookup_or(op.getName().getStringRef(), {true, true});
    EXPECT_EQ(op.hasTrait<Expression>(), expression)
        << op.getName().getStringRef().str();
    EXPECT_EQ(isCombinational(&op), combinational)
        << op.getName().getStringRef().str();
  }
}

} // namespace
