//===- ImportYosysJSON.cpp - Yosys JSON netlists to hw/comb/sv ------------===//
//
// Builds a design in the hardware dialects from the JSON netlist of Yosys's
// `write_json`. The netlist is read with llvm::json; a small scanner of the
// same text recovers what llvm::json does not keep, the order of the keys of
// the modules, ports, cells and nets (the port order is the module's
// interface) and their positions for diagnostics.
//
// Each module is built from its nets' bits: every bit is driven by an input
// port, a cell output or nothing (an undriven bit is unknown, as Yosys has
// it). The value of a list of bits is made of whole words, an extract of a
// cell's result where the bits run contiguously and a concatenation of such
// pieces otherwise. Cells are built in the netlist's order, each after the
// cells that drive its inputs (an explicit stack, so that long chains of
// gates need no deep recursion); a combinational cycle through instances is
// closed by a placeholder that the driving result replaces. Registers and
// memories are declared when first read and get their always blocks once
// every cell exists. Each cell follows its definition in Yosys's cell
// library (simlib.v): operands are extended to the width the Verilog
// expression has, signed only when the cell says so.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Import/ImportYosysJSON.h"

#include "SVTransforms/ir/Comb/CombOps.h"
#include "SVTransforms/ir/HW/HWOps.h"
#include "SVTransforms/ir/SV/SVOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/JSON.h"

#include <map>

using namespace mlir;
using namespace trelvo;
namespace json = llvm::json;

namespace {

//===----------------------------------------------------------------------===//
// Key order and positions
//===----------------------------------------------------------------------===//

/// One key of a JSON object: its text and the offset of its opening quote.
struct KeyPos {
  // The key is stored decoded, with its escapes resolved, so that it can be used to look up the
  // same entry in the object that llvm::json made of the text.
  std::string key;
  // Counted in bytes from the start of the buffer, which is what DesignImporter::jsonLoc needs to
  // turn it into a line and column.
  size_t offset;
};

/// The keys of the objects of a JSON text in the order the text has them,
/// for the objects up to `maxDepth` keys below the root. Runs only over text
/// that llvm::json has parsed, so it does not check the syntax again.
class KeyOrder {
public:
  // The whole text is scanned once, here. The map of objects is not changed afterwards, so the
  // references that keys() hands out, and the StringRefs the module importers take of single keys,
  // stay valid for as long as this object lives.
  explicit KeyOrder(StringRef text) : text(text) {
    std::string path;
    pos = 0;
    value(path, 0);
  }

  /// The keys of the object at `path` (keys from the root), in text order.
  ArrayRef<KeyPos> keys(ArrayRef<StringRef> path) const {
    // A path that names no object and an object below the recorded depth both give an empty list,
    // the same answer as an object without keys. A caller that must tell these apart has to ask
    // llvm::json.
    auto it = objects.find(join(path));
    if (it == objects.end())
      return {};
    return it->second;
  }

private:
  static std::string join(ArrayRef<StringRef> path) {
    // Each key is followed by a zero byte, so that the paths {"a", "bc"} and {"ab", "c"} give
    // different strings. value() builds its path in the same form while it descends, and the two
    // must stay alike or no lookup would find anything. The root object has the empty path.
    std::string result;
    for (StringRef key : path) {
      result += key;
      result.push_back('\0');
    }
    return result;
  }

  void skipSpace() {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\n' ||
                                 text[pos] == '\r' || text[pos] == '\t'))
      ++pos;
  }

  /// Reads a string starting at its opening quote and returns its value.
  std::string string() {
    std::string result;
    // The scan position is on the opening quote when this is entered and just behind the closing
    // quote when it returns. The callers rely on that to go on with the colon, comma or bracket
    // that follows.
    ++pos;
    while (pos < text.size() && text[pos] != '"') {
      char c = text[pos++];
      if (c != '\\') {
        result.push_back(c);
        continue;
      }
      char e = pos < text.size() ? text[pos++] : 0;
      switch (e) {
      case 'b':
        result.push_back('\b');
        break;
      case 'f':
        result.push_back('\f');
        break;
      case 'n':
        result.push_back('\n');
        break;
      case 'r':
        result.push_back('\r');
        break;
      case 't':
        result.push_back('\t');
        break;
      case 'u': {
        unsigned code = 0;
        // Four hexadecimal digits follow the u. The syntax was checked by llvm::json before, so
        // the digits are there and the result of the conversion is not tested.
        text.substr(pos, 4).getAsInteger(16, code);
        pos += 4;
        // Surrogate pairs stand for one code point.
        if (code >= 0xD800 && code < 0xDC00 && text.substr(pos, 2) == "\\u") {
          unsigned low = 0;
          text.substr(pos + 2, 4).getAsInteger(16, low);
          pos += 6;
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUTF8(result, code);
        break;
      }
      default:
        // A quote, a backslash and a slash stand for themselves after the backslash.
        result.push_back(e);
      }
    }
    ++pos;
    return result;
  }

  static void appendUTF8(std::string &out, unsigned code) {
    // The number of bytes follows from the size of the code point: the first byte carries the
    // highest bits behind a length mark, each further byte six bits behind 0x80. U+00E9 becomes C3
    // A9 and U+20AC becomes E2 82 AC.
    if (code < 0x80) {
      out.push_back(char(code));
    } else if (code < 0x800) {
      out.push_back(char(0xC0 | (code >> 6)));
      out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(char(0xE0 | (code >> 12)));
      out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(char(0x80 | (code & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (code >> 18)));
      out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(char(0x80 | (code & 0x3F)));
    }
  }

  void value(std::string &path, unsigned depth) {
    // Steps over one JSON value of any kind and records the keys of the objects inside it on the
    // way. The depth counts the keys between the root and this value. The path is given back
    // unchanged, since one string is shared by the whole descent.
    skipSpace();
    if (pos >= text.size())
      return;
    char c = text[pos];
    if (c == '"') {
      string();
      return;
    }
    if (c == '{') {
      ++pos;
      // The pointer is kept while nested values add further entries to the map. That works because
      // a std::map leaves its elements where they are on insertion; a hash table that moves its
      // entries would leave it dangling. Below the depth limit it is null, and the object is only
      // stepped over.
      std::vector<KeyPos> *keys = depth <= maxDepth ? &objects[path] : nullptr;
      for (;;) {
        skipSpace();
        if (pos >= text.size() || text[pos] == '}')
          break;
        if (text[pos] == ',') {
          ++pos;
          continue;
        }
        // Taken before the key is read, so that diagnostics point at its opening quote.
        size_t offset = pos;
        std::string key = string();
        skipSpace();
        ++pos; // ':'
        // The path is extended for the nested value and cut back to this length afterwards.
        // Without recording it is not extended at all, because no object further down asks for it.
        size_t length = path.size();
        if (keys) {
          path += key;
          path.push_back('\0');
        }
        value(path, depth + 1);
        path.resize(length);
        // The key is added only after its value was scanned. Nested objects write to lists of
        // their own, so this list still has the order of the text.
        if (keys)
          keys->push_back({std::move(key), offset});
      }
      ++pos;
      return;
    }
    if (c == '[') {
      ++pos;
      for (;;) {
        skipSpace();
        if (pos >= text.size() || text[pos] == ']')
          break;
        if (text[pos] == ',') {
          ++pos;
          continue;
        }
        // Arrays hold no objects whose keys are asked for.
        value(path, maxDepth + 1);
      }
      ++pos;
      return;
    }
    // Numbers, true, false and null end at the next delimiter. The delimiter itself is left for
    // the loop of the enclosing object or array.
    while (pos < text.size() && !StringRef(",]} \n\r\t").contains(text[pos]))
      ++pos;
  }

  /// Objects deeper than this (modules, their sections, their entries) are
  /// skipped without recording their keys.
  static constexpr unsigned maxDepth = 3;
  // Refers to the source manager's buffer and is not a copy.
  StringRef text;
  size_t pos = 0;
  // Maps a joined path, in the form join() makes, to the keys of the object found there.
  std::map<std::string, std::vector<KeyPos>> objects;
};

//===----------------------------------------------------------------------===//
// Bits and constants
//===----------------------------------------------------------------------===//

/// One bit of a connection: a net's number (at least zero) or a constant.
using Bit = int64_t;
// The constants are negative, so that a test for bit >= 0 separates nets from constants everywhere
// below. Net 0 is a valid net, which is why constantBit can return 0 for a character that is no
// constant: none of the four constants has that value.
constexpr Bit bit0 = -1, bit1 = -2, bitX = -3, bitZ = -4;

/// The constant bit of the character `c` ('0', '1', 'x', 'z'), or 0 when it
/// is none.
static Bit constantBit(char c) {
  switch (c) {
  case '0':
    return bit0;
  case '1':
    return bit1;
  case 'x':
  case 'X':
    return bitX;
  case 'z':
  case 'Z':
    return bitZ;
  default:
    return 0;
  }
}

/// A parameter or attribute value: Yosys writes constants as strings of
/// '0', '1', 'x' and 'z', most significant bit first (or as JSON integers
/// with -compat-int), and strings as they are.
struct Param {
  /// The bits, lowest first; empty for a string.
  SmallVector<Bit> bits;
  std::string text;
  bool isString = false;

  static Param from(const json::Value &value) {
    Param param;
    // An integer stands for a 32-bit constant in two's complement. The value 5 gives bits 0 and 2
    // as one and the other thirty as zero; -1 gives 32 ones, because the right shift of a negative
    // number repeats its sign.
    if (auto number = value.getAsInteger()) {
      for (unsigned i = 0; i < 32; ++i)
        param.bits.push_back((*number >> i) & 1 ? bit1 : bit0);
      return param;
    }
    StringRef text = value.getAsString().value_or("");
    param.text = text.str();
    // An empty text is kept out of the test, since all_of holds for no characters at all; it
    // becomes an empty string and not a constant without bits.
    if (!text.empty() && llvm::all_of(text, [](char c) {
          return StringRef("01xzXZ").contains(c);
        })) {
      // The text has its most significant bit first and the list its lowest bit first, so "100"
      // gives 0, 0, 1.
      for (char c : llvm::reverse(text))
        param.bits.push_back(constantBit(c));
      return param;
    }
    // A string that would read as bits has a space appended to it.
    if (text.ends_with(" "))
      param.text = text.drop_back().str();
    param.isString = true;
    return param;
  }

  /// The value as an integer (x and z bits read as zero).
  std::optional<int64_t> getInt(bool isSigned = false) const {
    // A string and a constant of more than 64 bits have no integer value. Callers that need a
    // number turn this into an error or a default.
    if (isString)
      return std::nullopt;
    if (bits.size() > 64)
      return std::nullopt;
    int64_t result = 0;
    for (auto [i, bit] : llvm::enumerate(bits))
      if (bit == bit1)
        result |= int64_t(1) << i;
    // Sign extension from the constant's own width. The bits of "110" read as 6, and with all bits
    // from 3 upwards set that becomes -2. A constant of 64 bits already fills the result, and a
    // shift by 64 would be undefined, hence the last condition.
    if (isSigned && !bits.empty() && bits.back() == bit1 && bits.size() < 64)
      result |= int64_t(~uint64_t(0) << bits.size());
    return result;
  }
  // Used for flags and polarities. Whatever has no integer value counts as false, and so does a
  // constant of x and z bits.
  bool isTrue() const { return getInt().value_or(0) != 0; }
};

//===----------------------------------------------------------------------===//
// The design importer
//===----------------------------------------------------------------------===//

struct ModuleImporter;

/// Imports a whole netlist: the modules' signatures first, so that every
/// instance finds its module, then each module's body.
struct DesignImporter {
  // The members are initialized in the order of their declaration, not in the order of this list:
  // the buffer is looked up through the source manager and the file name is taken from the buffer,
  // so these three have to be declared in that order.
  DesignImporter(const llvm::SourceMgr &sourceMgr, MLIRContext *context)
      : sourceMgr(sourceMgr), context(context),
        buffer(sourceMgr.getMemoryBuffer(sourceMgr.getMainFileID())),
        fileName(StringAttr::get(context, buffer->getBufferIdentifier())) {}

  OwningOpRef<ModuleOp> run();

  /// The location of byte `offset` of the netlist's text.
  Location jsonLoc(size_t offset) const {
    // The source manager finds the line from a pointer into its own buffer, so the offset has to
    // come from a scan of this same buffer, as the offsets in KeyOrder do.
    auto [line, column] = sourceMgr.getLineAndColumn(
        llvm::SMLoc::getFromPointer(buffer->getBufferStart() + offset),
        sourceMgr.getMainFileID());
    return FileLineColLoc::get(fileName, line, column);
  }
  Location jsonStart() const { return FileLineColLoc::get(fileName, 1, 1); }

  /// The location a `src` attribute names ("file:line.col-line.col", several
  /// joined by '|'), or `fallback` without one.
  Location srcLoc(const json::Object *attributes, Location fallback) const;

  const llvm::SourceMgr &sourceMgr;
  MLIRContext *context;
  const llvm::MemoryBuffer *buffer;
  StringAttr fileName;
  // Empty until run() has parsed the text without error, because KeyOrder relies on valid syntax.
  std::optional<KeyOrder> order;
  // Owns every JSON object that the importers point to. It is set once in run(), before the first
  // pointer into it is taken, and must not be assigned again while modules are imported.
  json::Value root = nullptr;
  /// Each Yosys module's object, by name, and its op.
  llvm::StringMap<const json::Object *> moduleObjects;
  // Holds ordinary and external modules alike. ModuleImporter::build looks a cell's type up here
  // to tell an instance from a cell of the library.
  llvm::StringMap<Operation *> moduleOps;
};

Location DesignImporter::srcLoc(const json::Object *attributes,
                                Location fallback) const {
  if (!attributes)
    return fallback;
  auto src = attributes->getString("src");
  if (!src || src->empty())
    return fallback;
  SmallVector<StringRef> parts;
  src->split(parts, '|');
  SmallVector<Location> locs;
  for (StringRef part : parts) {
    // file:LINE.COL-LINE.COL or file:LINE
    auto colon = part.rfind(':');
    // The search for the colon runs from the end, so that a colon inside the file name stays part
    // of the name.
    if (colon == StringRef::npos)
      continue;
    StringRef file = part.take_front(colon);
    StringRef position = part.drop_front(colon + 1).split('-').first;
    auto [lineText, columnText] = position.split('.');
    unsigned line = 0, column = 0;
    if (lineText.getAsInteger(10, line))
      continue;
    // A position without a column leaves an empty text here, which fails to parse and gives column
    // 0.
    if (columnText.getAsInteger(10, column))
      column = 0;
    locs.push_back(
        FileLineColLoc::get(StringAttr::get(context, file), line, column));
  }
  if (locs.empty())
    return fallback;
  if (locs.size() == 1)
    return locs.front();
  return FusedLoc::get(context, locs);
}

/// What drives a net: the index of a cell and the bit of one of its outputs.
struct Driver {
  // An index into ModuleImporter::cells; the output is an index into that cell's outputs, and the
  // bit counts from the lowest bit of that output.
  unsigned cell;
  unsigned output;
  unsigned bit;
};

/// Where the value of a net bit comes from: bit `bit` of `value`, or nothing
/// (an undriven bit) when `value` is null.
struct Source {
  // A null value is an answer, not an error: valueOf turns such bits into unknown ones.
  Value value;
  unsigned bit = 0;
};

/// One output connection of a cell.
struct CellOutput {
  std::string port;
  SmallVector<Bit> bits;
  /// A stand-in for the output while a cycle waits for it.
  Value placeholder;
};

/// One cell of the module being imported.
struct Cell {
  // The name refers to a string in the key order and the type to one in the JSON tree, both of
  // which belong to the DesignImporter and outlive the cell.
  StringRef name;
  const json::Object *object;
  StringRef type;
  Location loc;
  Location jsonLoc;
  SmallVector<CellOutput, 1> outputs;
  // Visiting means that the cell's inputs are being built or the cell itself is. A reader that
  // meets a Visiting cell has closed a cycle and gets a placeholder. Built means that the outputs
  // have been given their sources.
  enum State { Unbuilt, Visiting, Built } state = Unbuilt;
};

/// A memory: an unpacked array register with its geometry.
struct Memory {
  // The register has the type of an inout array; an access first selects an element with
  // ArrayIndexInOutOp.
  Value reg;
  unsigned width = 0;
  int64_t size = 0;
  // The address of the first word. A word is stored at its address minus this offset, so the valid
  // addresses run from offset to offset + size - 1.
  int64_t offset = 0;
};

/// A clocked write of a memory, made once every cell exists.
struct MemoryWrite {
  Memory *memory;
  Location loc;
  // Kept as bits and not as values, because the cells that drive them may not be built when the
  // port is met. finishMemories makes the values.
  SmallVector<Bit> clock, enable, address, data;
  bool posedge = true;
};

/// An initial value of memory words.
struct MemoryInit {
  Memory *memory;
  Location loc;
  // The address as the design counts it, with the memory's offset still included. finishMemories
  // subtracts the offset and drops words that fall outside.
  int64_t address;
  SmallVector<Bit> data;
  /// Per bit of a word: whether it is written (all when empty).
  SmallVector<Bit> enable;
};

/// A synchronous read port: a register the memory is read into.
struct SyncRead {
  Memory *memory;
  // A LocationAttr and not a Location, because a SyncRead is created empty and filled field by
  // field, and a Location cannot be empty.
  LocationAttr loc;
  Value reg;
  unsigned width;
  // Clock, enable and both resets have one bit each. They are lists so that they can be handed to
  // valueOf and compared with the clock of a write port as they are.
  SmallVector<Bit> clock, enable, arst, srst, address;
  // With ceOverSrst set, the enable also gates the synchronous reset; otherwise the reset acts
  // whether the port is enabled or not.
  bool posedge, ceOverSrst;
  SmallVector<Bit> arstValue, srstValue;
  /// The write ports (index into the memory's writes) this port sees
  /// through in the same cycle.
  SmallVector<unsigned> transparent;
};

/// Imports one module's body.
struct ModuleImporter {
  // The importer keeps references to the design importer and to the JSON object, so both have to
  // outlive it. It serves one module: all its caches hold values of that module's body.
  ModuleImporter(DesignImporter &design, hw::HWModuleOp module,
                 const json::Object &object, StringRef name)
      : design(design), module(module), object(object), name(name),
        builder(module.getContext()) {}

  LogicalResult run();

private:
  // Netlist access.
  LogicalResult collectNets();
  LogicalResult collectCells();
  FailureOr<SmallVector<Bit>> parseBits(const json::Value *value, Location loc,
                                        const Twine &what);

  // Values of bits.
  Value valueOf(ArrayRef<Bit> bits, Location loc);
  Source sourceOf(Bit net, Location loc);
  Value constant(const APInt &value, Location loc);
  Value constantX(unsigned width, Location loc);
  Value constantZ(unsigned width, Location loc);
  void define(ArrayRef<Bit> bits, Value value);
  void defineOutput(Cell &cell, unsigned output, Value value);
  StringAttr takeName(ArrayRef<Bit> bits);
  Value nameValue(Value value, ArrayRef<Bit> bits, Location loc);

  // Cells.
  LogicalResult ensureBuilt(unsigned index);
  void pushInputs(unsigned index, SmallVectorImpl<unsigned> &stack);
  LogicalResult build(Cell &cell);
  LogicalResult buildPrimitive(Cell &cell);
  LogicalResult buildRegister(Cell &cell);
  LogicalResult buildInstance(Cell &cell, Operation *target);
  LogicalResult buildMemory(Cell &cell);
  LogicalResult buildMemoryPort(Cell &cell);
  LogicalResult finishRegisters();
  LogicalResult buildSetReset(Cell &cell, Value reg, int64_t width);
  LogicalResult finishMemories();

  // Cell parameters and connections.
  InFlightDiagnostic error(Cell &cell);
  FailureOr<int64_t> intParam(Cell &cell, StringRef param);
  FailureOr<Param> param(Cell &cell, StringRef param);
  FailureOr<SmallVector<Bit>> connection(Cell &cell, StringRef port,
                                         std::optional<int64_t> width);
  FailureOr<Value> input(Cell &cell, StringRef port, int64_t width);

  // Word-level helpers.
  Value extend(Value value, unsigned width, bool isSigned, Location loc);
  Value extract(Value value, unsigned low, unsigned width, Location loc);
  Value replicate(Value bit, unsigned count, Location loc);
  Value notOf(Value value, Location loc);
  Value shiftAmount(Value amount, unsigned width, Location loc);
  Value boolOf(Value value, Location loc);
  std::pair<Value, Value> memoryIndex(Memory &memory, Value address,
                                      Location loc);
  Value memoryRead(Memory &memory, Value address, Location loc);

  DesignImporter &design;
  hw::HWModuleOp module;
  const json::Object &object;
  StringRef name;
  OpBuilder builder;

  // Filled completely by collectCells and not resized later. The registers list, and ensureBuilt
  // while it calls build, hold pointers and references to the elements.
  std::vector<Cell> cells;
  // Says which cell will drive a net; the sources below say which value does. A net enters the
  // sources when its cell is built, or earlier with a placeholder.
  DenseMap<Bit, Driver> drivers;
  DenseMap<Bit, Source> sources;
  /// The bits of every input and inout port.
  DenseMap<Bit, Source> portSources;
  /// The public names of nets by their bits, in the netlist's order.
  std::map<std::vector<Bit>, SmallVector<StringRef, 1>> publicNames;
  std::vector<std::pair<StringRef, std::vector<Bit>>> publicNets;
  llvm::StringSet<> usedNames, portNames;
  /// The output ports by their bits.
  std::map<std::vector<Bit>, StringRef> portByBits;
  /// Each net's initial value bit, from "init" attributes.
  DenseMap<Bit, Bit> initBits;
  /// Values already made for lists of bits, and constants.
  std::map<std::vector<Bit>, Value> valueCache;
  llvm::StringMap<Value> constantCache;
  DenseMap<unsigned, Value> xCache, zCache;
  /// The bits of every inout port; a cell output on one drives the port,
  /// and readers of the bit read the port's resolved value.
  llvm::DenseSet<Bit> inoutBits;
  /// The values that cells drive onto inout port bits.
  DenseMap<Bit, Source> inoutDrives;
  /// The inout ports by their bits.
  std::map<std::vector<Bit>, Value> inoutPortByBits;

  /// Registers whose always blocks are made at the end: the cell and its
  /// register.
  SmallVector<std::pair<Cell *, Value>> registers;
  // MemoryWrite, MemoryInit and SyncRead point at the elements, which a std::map does not move
  // when another memory is added.
  std::map<std::string, Memory> memories;
  const json::Object *memoryObjects = nullptr;
  std::vector<MemoryWrite> writes;
  std::vector<MemoryInit> inits;
  std::vector<SyncRead> syncReads;
};

} // namespace

//===----------------------------------------------------------------------===//
// Netlist access
//===----------------------------------------------------------------------===//

InFlightDiagnostic ModuleImporter::error(Cell &cell) {
  // The error is placed at the Verilog source when the cell names one, and a note then points at
  // the cell in the netlist. Without a source position the two are the same and the note is left
  // out.
  InFlightDiagnostic diag = mlir::emitError(cell.loc);
  diag << "cell '" << cell.name << "' of type '" << cell.type << "' ";
  if (cell.loc != cell.jsonLoc)
    diag.attachNote(cell.jsonLoc) << "the cell in the netlist";
  return diag;
}

FailureOr<SmallVector<Bit>> ModuleImporter::parseBits(const json::Value *value,
                                                      Location loc,
                                                      const Twine &what) {
  // A missing value, passed as null, and a value that is no array give the same error, so callers
  // can pass the result of a lookup without testing it.
  const json::Array *array = value ? value->getAsArray() : nullptr;
  if (!array) {
    mlir::emitError(loc) << what << " has no list of bits";
    return failure();
  }
  SmallVector<Bit> bits;
  bits.reserve(array->size());
  for (const json::Value &element : *array) {
    if (auto number = element.getAsInteger()) {
      if (*number < 0) {
        mlir::emitError(loc) << what << " has a negative net number";
        return failure();
      }
      bits.push_back(*number);
      continue;
    }
    auto text = element.getAsString();
    // Zero marks a bad element here. It cannot be mistaken for net 0, since numbers have been
    // handled above.
    Bit bit = text && text->size() == 1 ? constantBit(text->front()) : 0;
    if (!bit) {
      mlir::emitError(loc) << what
                           << " has a bit that is neither a net number nor "
                              "one of \"0\", \"1\", \"x\", \"z\"";
      return failure();
    }
    bits.push_back(bit);
  }
  return bits;
}

LogicalResult ModuleImporter::collectNets() {
  const json::Object *netnames = object.getObject("netnames");
  if (!netnames)
    return success();
  // Runs in the order of the text, which decides the name a value gets when several nets have the
  // same bits: takeName hands them out first come, first served.
  for (const KeyPos &key : design.order->keys({"modules", name, "netnames"})) {
    const json::Object *net = netnames->getObject(key.key);
    Location loc = design.jsonLoc(key.offset);
    if (!net)
      return mlir::emitError(loc) << "net '" << key.key << "' is no object";
    auto bits = parseBits(net->get("bits"), loc, "net '" + key.key + "'");
    if (failed(bits))
      return failure();
    const json::Object *attributes = net->getObject("attributes");
    if (attributes)
      if (const json::Value *init = attributes->get("init")) {
        Param value = Param::from(*init);
        // Stops at the shorter of the two lists, so an init value with fewer bits than the net
        // leaves the upper bits without one. An x or z bit gives nothing either. If two nets share
        // a bit and both give a value, the later net's value stays.
        for (auto [bit, initBit] : llvm::zip(*bits, value.bits))
          if (bit >= 0 && initBit != bitX && initBit != bitZ)
            initBits[bit] = initBit;
      }
    bool hidden = net->getInteger("hide_name").value_or(0) != 0;
    // The init values above are taken from hidden nets and port nets too; only the naming stops
    // here. Port names are already used by the ports themselves, so run() must have filled
    // portNames before.
    if (hidden || portNames.contains(key.key))
      continue;
    // The key stays alive in the key order, which outlives the importer.
    std::vector<Bit> vector(bits->begin(), bits->end());
    publicNames[vector].push_back(key.key);
    publicNets.emplace_back(key.key, std::move(vector));
  }
  return success();
}

LogicalResult ModuleImporter::collectCells() {
  const json::Object *cellObjects = object.getObject("cells");
  if (!cellObjects)
    return success();
  ArrayRef<KeyPos> keys = design.order->keys({"modules", name, "cells"});
  // All cells are created before the outputs are looked at. An error about a net with two drivers
  // can then name the other cell.
  cells.reserve(keys.size());
  for (const KeyPos &key : keys) {
    Location jsonLoc = design.jsonLoc(key.offset);
    const json::Object *cellObject = cellObjects->getObject(key.key);
    if (!cellObject)
      return mlir::emitError(jsonLoc)
             << "cell '" << key.key << "' is no object";
    auto type = cellObject->getString("type");
    if (!type)
      return mlir::emitError(jsonLoc) << "cell '" << key.key << "' has no type";
    Location loc = design.srcLoc(cellObject->getObject("attributes"), jsonLoc);
    cells.push_back({key.key, cellObject, *type, loc, jsonLoc, {}});
  }
  // The outputs of every cell, by the directions the cell gives or, for an
  // instance, its module's ports.
  for (auto [index, cell] : llvm::enumerate(cells)) {
    const json::Object *connections = cell.object->getObject("connections");
    if (!connections) {
      error(cell) << "has no connections";
      return failure();
    }
    const json::Object *directions = cell.object->getObject("port_directions");
    // For an instance, the ports of the module decide and the directions in the cell are not read.
    // This works for modules further down in the file as well, because the signatures of all
    // modules are collected before the first body.
    const json::Object *targetPorts = nullptr;
    if (auto it = design.moduleObjects.find(cell.type);
        it != design.moduleObjects.end())
      targetPorts = it->second->getObject("ports");
    ArrayRef<KeyPos> portKeys =
        design.order->keys({"modules", name, "cells", cell.name});
    (void)portKeys;
    // Connections in the text's order keep the outputs deterministic.
    SmallVector<std::string> ports;
    for (const auto &entry : *connections)
      ports.push_back(entry.first.str());
    // The entries of an llvm::json object come in the order of a hash table. Sorting the names
    // gives the same output indices and the same first error on each run.
    llvm::sort(ports);
    for (const std::string &port : ports) {
      std::optional<StringRef> direction;
      if (targetPorts) {
        if (const json::Object *targetPort = targetPorts->getObject(port))
          direction = targetPort->getString("direction");
        if (!direction) {
          error(cell) << "connects port '" << port << "', which module '"
                      << cell.type << "' does not have";
          return failure();
        }
      } else if (directions) {
        direction = directions->getString(port);
      }
      if (!direction) {
        error(cell) << "gives no direction for port '" << port << "'";
        return failure();
      }
      if (*direction == "input")
        continue;
      if (*direction == "inout") {
        // An instance's inout port is connected when the instance is built.
        if (targetPorts)
          continue;
        error(cell) << "has inout port '" << port
                    << "', whose connections cannot be imported";
        return failure();
      }
      auto bits =
          parseBits(connections->get(port), cell.jsonLoc,
                    "connection '" + port + "' of cell '" + cell.name + "'");
      if (failed(bits))
        return failure();
      unsigned output = cell.outputs.size();
      for (auto [i, bit] : llvm::enumerate(*bits)) {
        // An output bit connected to a constant has no net to drive. It keeps its place in the
        // list, so that the positions of the other bits still match the bits of the value.
        if (bit < 0)
          continue;
        // An input port's bits have their value from outside, so a cell must not drive them. An
        // inout bit may be driven by a cell: define() then records the drive separately.
        if (portSources.count(bit) && !inoutBits.count(bit) &&
            !drivers.count(bit)) {
          // An input port bit driven again inside the module.
          error(cell) << "drives a bit of an input port through '" << port
                      << "'";
          return failure();
        }
        // A net has one driver, and an attempt to add a second one is an error. This also holds
        // for a cell that lists the same net twice among its outputs.
        auto [it, inserted] = drivers.try_emplace(
            bit, Driver{unsigned(index), output, unsigned(i)});
        if (!inserted) {
          error(cell) << "drives a net bit through '" << port << "' that cell '"
                      << cells[it->second.cell].name << "' drives too";
          return failure();
        }
      }
      cell.outputs.push_back({port, std::move(*bits), {}});
    }
  }
  return success();
}

//===----------------------------------------------------------------------===//
// Values of bits
//===----------------------------------------------------------------------===//

Value ModuleImporter::constant(const APInt &value, Location loc) {
  // The width is part of the key, since a constant of 4 bits and one of 8 bits are different
  // values even if both are zero. Five in 4 bits has the key "4:5".
  SmallString<32> key;
  key += std::to_string(value.getBitWidth());
  key.push_back(':');
  value.toString(key, 16, /*Signed=*/false);
  Value &cached = constantCache[key];
  if (!cached) {
    // At the module's level, where every block that needs it sees it.
    OpBuilder::InsertionGuard guard(builder);
    // The constant goes in front of the terminator whatever the insertion point is, even when the
    // request comes from inside an always block. It may therefore stand after its uses, which the
    // body of a hw module permits.
    builder.setInsertionPoint(module.getBodyBlock()->getTerminator());
    cached = hw::ConstantOp::create(builder, loc, value);
  }
  return cached;
}

Value ModuleImporter::constantX(unsigned width, Location loc) {
  Value &cached = xCache[width];
  OpBuilder::InsertionGuard guard(builder);
  builder.setInsertionPoint(module.getBodyBlock()->getTerminator());
  if (!cached)
    cached =
        sv::ConstantXOp::create(builder, loc, builder.getIntegerType(width));
  return cached;
}

Value ModuleImporter::constantZ(unsigned width, Location loc) {
  Value &cached = zCache[width];
  OpBuilder::InsertionGuard guard(builder);
  builder.setInsertionPoint(module.getBodyBlock()->getTerminator());
  if (!cached)
    cached =
        sv::ConstantZOp::create(builder, loc, builder.getIntegerType(width));
  return cached;
}

Source ModuleImporter::sourceOf(Bit net, Location loc) {
  // The order matters. A built value or placeholder comes first, then a port, then the driver
  // table. A net found in none of them is undriven and gives an empty source.
  if (auto it = sources.find(net); it != sources.end())
    return it->second;
  if (auto it = portSources.find(net); it != portSources.end())
    return it->second;
  auto it = drivers.find(net);
  if (it == drivers.end())
    return {};
  Driver driver = it->second;
  Cell &cell = cells[driver.cell];
  // Reached for inputs that pushInputs did not schedule, such as the read address of a memory. The
  // driver is built now, with a work stack of its own.
  if (cell.state == Cell::Unbuilt) {
    if (failed(ensureBuilt(driver.cell)))
      return {};
    return sources.lookup(net);
  }
  if (cell.state == Cell::Built)
    return sources.lookup(net);
  // The driver waits for this value: stand in for its whole output.
  CellOutput &output = cell.outputs[driver.output];
  // The placeholder is an operation without operands that has the width of the output. Every net
  // bit of the output is mapped to it at once, so that further readers in the cycle share it. Bits
  // of an inout port are left out, because their readers use the value of the port.
  if (!output.placeholder) {
    Type type = builder.getIntegerType(output.bits.size());
    output.placeholder = UnrealizedConversionCastOp::create(builder, cell.loc,
                                                            type, ValueRange{})
                             .getResult(0);
    for (auto [i, bit] : llvm::enumerate(output.bits))
      if (bit >= 0 && !inoutBits.count(bit))
        sources[bit] = {output.placeholder, unsigned(i)};
  }
  (void)loc;
  return sources.lookup(net);
}

Value ModuleImporter::valueOf(ArrayRef<Bit> bits, Location loc) {
  // Bits are given lowest first. The result is cached by the list and created at the current
  // insertion point, so this has to be called at the module's level: a value made inside an always
  // block would be handed to readers outside it later. That is why the finish methods make their
  // values before the blocks.
  if (bits.empty())
    return constant(APInt::getZero(0), loc);
  std::vector<Bit> key(bits.begin(), bits.end());
  if (auto it = valueCache.find(key); it != valueCache.end())
    return it->second;

  // Pieces of runs, lowest first.
  SmallVector<Value> pieces;
  size_t i = 0;
  while (i < bits.size()) {
    // One run per round. With nets 5, 6, 7 being bits 0 to 2 of a value v, the list 5, 6, 7, 0, 1
    // with the last two as constants gives an extract of three bits of v and the 2-bit constant 2,
    // and the concatenation names the constant first.
    Bit bit = bits[i];
    if (bit == bit0 || bit == bit1) {
      size_t end = i;
      while (end < bits.size() && (bits[end] == bit0 || bits[end] == bit1))
        ++end;
      APInt value(end - i, 0);
      for (size_t k = i; k < end; ++k)
        if (bits[k] == bit1)
          value.setBit(k - i);
      pieces.push_back(constant(value, loc));
      i = end;
      continue;
    }
    if (bit == bitZ) {
      size_t end = i;
      while (end < bits.size() && bits[end] == bitZ)
        ++end;
      pieces.push_back(constantZ(end - i, loc));
      i = end;
      continue;
    }
    Source source = bit >= 0 ? sourceOf(bit, loc) : Source{};
    if (!source.value) {
      // Unknown constants and undriven bits.
      size_t end = i;
      // The first bit of the run passes this test itself, as it is either x or undriven, so the
      // run has at least one bit and the outer loop moves on.
      while (end < bits.size() &&
             (bits[end] == bitX ||
              (bits[end] >= 0 && !sourceOf(bits[end], loc).value)))
        ++end;
      pieces.push_back(constantX(end - i, loc));
      i = end;
      continue;
    }
    size_t end = i + 1;
    while (end < bits.size() && bits[end] >= 0) {
      Source next = sourceOf(bits[end], loc);
      // A run goes on while the next bit is the next higher bit of the same value. A net that is
      // repeated, as in a sign extension 7, 7, 7, breaks the run each time and gives three pieces
      // of one bit.
      if (next.value != source.value || next.bit != source.bit + (end - i))
        break;
      ++end;
    }
    pieces.push_back(extract(source.value, source.bit, end - i, loc));
    i = end;
  }
  Value result;
  if (pieces.size() == 1) {
    result = pieces.front();
  } else {
    // The pieces were collected from the lowest up, while a concatenation takes its most
    // significant operand first.
    std::reverse(pieces.begin(), pieces.end());
    result = comb::ConcatOp::create(builder, loc, pieces);
  }
  valueCache[key] = result;
  return result;
}

StringAttr ModuleImporter::takeName(ArrayRef<Bit> bits) {
  // The name has to belong to a net with exactly these bits in this order; a net that covers only
  // a part does not count. A name is given out once, and the remaining names of the same bits
  // become wires of their own at the end of run().
  auto it = publicNames.find(std::vector<Bit>(bits.begin(), bits.end()));
  if (it == publicNames.end())
    return {};
  for (StringRef candidate : it->second)
    if (usedNames.insert(candidate).second)
      return builder.getStringAttr(candidate);
  return {};
}

Value ModuleImporter::nameValue(Value value, ArrayRef<Bit> bits, Location loc) {
  // A value whose bits have a public name is led through a wire of that name, and the read of the
  // wire is returned, so that later readers refer to the name. Without a free name the value is
  // returned as it is.
  StringAttr wireName = takeName(bits);
  if (!wireName)
    return value;
  auto wire = sv::WireOp::create(builder, loc, value.getType(), wireName);
  sv::AssignOp::create(builder, loc, wire, value);
  return sv::ReadInOutOp::create(builder, loc, wire);
}

void ModuleImporter::define(ArrayRef<Bit> bits, Value value) {
  for (auto [i, bit] : llvm::enumerate(bits)) {
    if (bit < 0)
      continue;
    // A cell that drives an inout port does not become the source of the bit. Others may drive the
    // port as well, so readers go on reading the port, and run() turns the recorded drives into
    // assignments.
    if (inoutBits.count(bit))
      inoutDrives[bit] = {value, unsigned(i)};
    else
      sources[bit] = {value, unsigned(i)};
  }
}

void ModuleImporter::defineOutput(Cell &cell, unsigned output, Value value) {
  CellOutput &out = cell.outputs[output];
  // The name comes first, so that the sources and the users of the placeholder all get the read of
  // the named wire and not the bare value.
  value = nameValue(value, out.bits, cell.loc);
  define(out.bits, value);
  if (Value placeholder = out.placeholder) {
    // Operations that used the placeholder are switched over here, which closes the cycle. The
    // cache holds plain values that this replacement does not reach, so its entries are corrected
    // by the loop before the placeholder is erased.
    placeholder.replaceAllUsesWith(value);
    for (auto &entry : valueCache)
      if (entry.second == placeholder)
        entry.second = value;
    placeholder.getDefiningOp()->erase();
    out.placeholder = {};
  }
}

//===----------------------------------------------------------------------===//
// Word-level helpers
//===----------------------------------------------------------------------===//

Value ModuleImporter::extract(Value value, unsigned low, unsigned width,
                              Location loc) {
  // Taking all bits of a value returns the value itself, so callers need not test for that case.
  if (low == 0 && hw::getBitWidth(value.getType()) == int64_t(width))
    return value;
  return comb::ExtractOp::create(builder, loc, builder.getIntegerType(width),
                                 value, low);
}

Value ModuleImporter::replicate(Value bit, unsigned count, Location loc) {
  // Only the count is tested; a value wider than one bit is repeated as a whole, giving width
  // times count bits.
  if (count == 1)
    return bit;
  unsigned width = hw::getBitWidth(bit.getType());
  return comb::ReplicateOp::create(builder, loc,
                                   builder.getIntegerType(width * count), bit);
}

Value ModuleImporter::extend(Value value, unsigned width, bool isSigned,
                             Location loc) {
  unsigned current = hw::getBitWidth(value.getType());
  // Also narrows: a value wider than asked for loses its upper bits. Widening repeats the top bit
  // when signed and adds zeros otherwise, so 4'b1010 becomes 6'b111010 or 6'b001010. A value
  // without bits has no sign and gives zeros.
  if (current == width)
    return value;
  if (current > width)
    return extract(value, 0, width, loc);
  Value fill;
  if (isSigned && current > 0)
    fill = replicate(extract(value, current - 1, 1, loc), width - current, loc);
  else
    fill = constant(APInt::getZero(width - current), loc);
  if (current == 0)
    return fill;
  return comb::ConcatOp::create(builder, loc, ValueRange{fill, value});
}

Value ModuleImporter::shiftAmount(Value amount, unsigned width, Location loc) {
  // The shift operations want an amount as wide as the value. Just cutting a wide amount would be
  // wrong: for a value of 8 bits the amount 258 would turn into 2. The comparison, made at the
  // full width of the amount, replaces it by 8, which leaves nothing of the value.
  unsigned current = hw::getBitWidth(amount.getType());
  if (current <= width)
    return extend(amount, width, false, loc);
  // An amount that does not fit shifts everything out: the width itself.
  Value large =
      comb::ICmpOp::create(builder, loc, comb::ICmpPredicate::uge, amount,
                           constant(APInt(current, width), loc));
  return comb::MuxOp::create(builder, loc, large,
                             constant(APInt(width, width), loc),
                             extract(amount, 0, width, loc));
}

Value ModuleImporter::notOf(Value value, Location loc) {
  unsigned width = hw::getBitWidth(value.getType());
  // An exclusive or with all ones, as the code builds each inversion from the operations it has.
  return comb::XorOp::create(builder, loc, value,
                             constant(APInt::getAllOnes(width), loc));
}

Value ModuleImporter::boolOf(Value value, Location loc) {
  unsigned width = hw::getBitWidth(value.getType());
  // One when any bit is one. A single bit is its own answer, and a value without bits is false.
  if (width == 1)
    return value;
  if (width == 0)
    return constant(APInt::getZero(1), loc);
  return comb::ICmpOp::create(builder, loc, comb::ICmpPredicate::ne, value,
                              constant(APInt::getZero(width), loc));
}

//===----------------------------------------------------------------------===//
// Cell parameters and connections
//===----------------------------------------------------------------------===//

FailureOr<Param> ModuleImporter::param(Cell &cell, StringRef param) {
  // The parameter is returned as written, without a test of its kind or width. Callers that want a
  // count go through intParam.
  const json::Object *params = cell.object->getObject("parameters");
  const json::Value *value = params ? params->get(param) : nullptr;
  if (!value) {
    error(cell) << "has no parameter " << param;
    return failure();
  }
  return Param::from(*value);
}

FailureOr<int64_t> ModuleImporter::intParam(Cell &cell, StringRef name) {
  auto value = param(cell, name);
  if (failed(value))
    return failure();
  auto result = value->getInt();
  // The value is read unsigned, so a 32-bit -1 arrives as 4294967295 and is refused by the upper
  // limit. The limit of 2^30 also keeps the later products of two such values within 64 bits.
  if (!result || *result < 0 || *result > (int64_t(1) << 30)) {
    error(cell) << "has parameter " << name << " = '" << value->text
                << "', which is no width or count";
    return failure();
  }
  return *result;
}

FailureOr<SmallVector<Bit>>
ModuleImporter::connection(Cell &cell, StringRef port,
                           std::optional<int64_t> width) {
  // Needs no test for null, because collectCells refuses a cell without connections.
  const json::Object *connections = cell.object->getObject("connections");
  const json::Value *value = connections->get(port);
  if (!value) {
    error(cell) << "has no connection of port " << port;
    return failure();
  }
  auto bits =
      parseBits(value, cell.jsonLoc,
                "connection '" + port + "' of cell '" + cell.name + "'");
  if (failed(bits))
    return failure();
  // The cells slice these lists by their parameters, so a length that disagrees has to be caught
  // here, before a slice runs past the end.
  if (width && int64_t(bits->size()) != *width) {
    error(cell) << "connects " << bits->size() << " bits to port " << port
                << ", which is " << *width << " bits wide";
    return failure();
  }
  return bits;
}

FailureOr<Value> ModuleImporter::input(Cell &cell, StringRef port,
                                       int64_t width) {
  auto bits = connection(cell, port, width);
  if (failed(bits))
    return failure();
  // Making the value may build other cells first, or return a placeholder if one of them is
  // waiting for this cell.
  return valueOf(*bits, cell.loc);
}

//===----------------------------------------------------------------------===//
// Cells
//===----------------------------------------------------------------------===//

/// The input ports a cell reads before its outputs exist: none for state
/// (registers, memory writes), the addresses of asynchronous reads for
/// memories, every input otherwise.
static bool isRegisterType(StringRef type) {
  return llvm::is_contained({"$dff", "$dffe", "$adff", "$adffe", "$sdff",
                             "$sdffe", "$sdffce", "$aldff", "$aldffe", "$dffsr",
                             "$dffsre", "$dlatch", "$adlatch", "$dlatchsr",
                             "$sr"},
                            type);
}

static bool isMemoryType(StringRef type) {
  return llvm::is_contained({"$mem", "$mem_v2", "$memrd", "$memrd_v2", "$memwr",
                             "$memwr_v2", "$meminit", "$meminit_v2"},
                            type);
}

void ModuleImporter::pushInputs(unsigned index,
                                SmallVectorImpl<unsigned> &stack) {
  Cell &cell = cells[index];
  // A register's output is declared without looking at its inputs, so it needs none of them
  // beforehand. This is what cuts the ordinary feedback loops: in a counter, the adder reads the
  // register, and the register is read for its input only in finishRegisters.
  if (isRegisterType(cell.type) || isMemoryType(cell.type))
    return;
  const json::Object *connections = cell.object->getObject("connections");
  // By port name, so that the order the cells are built in (and so the
  // output) does not depend on the order of a hash table.
  SmallVector<std::pair<StringRef, const json::Value *>> ports;
  for (const auto &entry : *connections)
    ports.push_back({entry.first, &entry.second});
  llvm::sort(ports, llvm::less_first());
  // The stack is emptied from its end. Pushing the ports in reverse lets the drivers of the
  // alphabetically first port be built first.
  for (auto [port, value] : llvm::reverse(ports)) {
    const json::Array *bits = value->getAsArray();
    if (!bits)
      continue;
    for (const json::Value &bit : *bits) {
      auto net = bit.getAsInteger();
      if (!net)
        continue;
      auto it = drivers.find(*net);
      // The connections include the cell's own outputs, whose driver is this cell, and they are
      // left out here. A cell that feeds itself directly is left out too and gets its placeholder
      // from sourceOf.
      if (it == drivers.end() || it->second.cell == index)
        continue;
      // A cell may be pushed more than once, by several bits or several readers. That does no
      // harm, since ensureBuilt drops an entry that is built by the time it comes up.
      if (cells[it->second.cell].state == Cell::Unbuilt)
        stack.push_back(it->second.cell);
    }
  }
}

LogicalResult ModuleImporter::ensureBuilt(unsigned root) {
  SmallVector<unsigned> stack{root};
  // A cell is looked at twice. The first time it is marked Visiting and its unbuilt drivers go on
  // top of it; when it is on top again, they are done and it is built. For a chain a, b, c where c
  // is asked for, c and b wait on the stack while a is built.
  while (!stack.empty()) {
    unsigned index = stack.back();
    Cell &cell = cells[index];
    if (cell.state == Cell::Built) {
      stack.pop_back();
      continue;
    }
    if (cell.state == Cell::Unbuilt) {
      // Set before the inputs are pushed. A cell further up that reads this one sees the mark,
      // does not push it again, and takes a placeholder instead of going round the cycle.
      cell.state = Cell::Visiting;
      pushInputs(index, stack);
      continue;
    }
    stack.pop_back();
    if (failed(build(cell)))
      return failure();
    cell.state = Cell::Built;
    // A placeholder that is still there has users that would be left with an operation that drives
    // nothing, so it is reported as an error.
    for (CellOutput &output : cell.outputs)
      if (output.placeholder) {
        error(cell) << "leaves output " << output.port << " undefined";
        return failure();
      }
  }
  return success();
}

LogicalResult ModuleImporter::build(Cell &cell) {
  // Module names are tried first, so a module in the netlist that has the name of a library cell
  // is instantiated.
  if (auto it = design.moduleOps.find(cell.type); it != design.moduleOps.end())
    return buildInstance(cell, it->second);
  if (isRegisterType(cell.type))
    return buildRegister(cell);
  // These two hold a whole memory with all its ports and are also in the list of isMemoryType, so
  // they must be tested before the single-port cells.
  if (cell.type == "$mem_v2" || cell.type == "$mem")
    return buildMemory(cell);
  if (isMemoryType(cell.type))
    return buildMemoryPort(cell);
  return buildPrimitive(cell);
}

/// The unary, binary, reduce, logic and compare cells and the multiplexers.
LogicalResult ModuleImporter::buildPrimitive(Cell &cell) {
  StringRef type = cell.type;
  Location loc = cell.loc;
  auto output = [&](StringRef port) -> std::optional<unsigned> {
    for (auto [i, out] : llvm::enumerate(cell.outputs))
      if (out.port == port)
        return i;
    return std::nullopt;
  };
  auto unsupported = [&]() -> LogicalResult {
    error(cell) << "is not supported";
    return failure();
  };
  // The common end of the cells below: finds the output, compares its width with that of the value
  // and defines it. The width must match exactly, so each cell brings its result to the output's
  // width first.
  auto finish = [&](StringRef port, Value value) -> LogicalResult {
    auto index = output(port);
    if (!index) {
      error(cell) << "has no output " << port;
      return failure();
    }
    if (int64_t(cell.outputs[*index].bits.size()) !=
        hw::getBitWidth(value.getType())) {
      error(cell) << "connects " << cell.outputs[*index].bits.size()
                  << " bits to port " << port << ", which is "
                  << hw::getBitWidth(value.getType()) << " bits wide";
      return failure();
    }
    defineOutput(cell, *index, value);
    return success();
  };

  bool unary = llvm::is_contained({"$not", "$pos", "$neg", "$reduce_and",
                                   "$reduce_or", "$reduce_xor", "$reduce_xnor",
                                   "$reduce_bool", "$logic_not"},
                                  type);
  bool binary = llvm::is_contained(
      {"$and",    "$or",  "$xor",       "$xnor",     "$add",  "$sub",  "$mul",
       "$div",    "$mod", "$shl",       "$shr",      "$sshl", "$sshr", "$shift",
       "$shiftx", "$lt",  "$le",        "$eq",       "$ne",   "$eqx",  "$nex",
       "$ge",     "$gt",  "$logic_and", "$logic_or", "$pow"},
      type);

  if (unary || binary) {
    auto aWidth = intParam(cell, "A_WIDTH");
    auto yWidth = intParam(cell, "Y_WIDTH");
    auto aSignedParam = param(cell, "A_SIGNED");
    if (failed(aWidth) || failed(yWidth) || failed(aSignedParam))
      return failure();
    auto a = input(cell, "A", *aWidth);
    if (failed(a))
      return failure();
    bool aSigned = aSignedParam->isTrue();
    // Operands are extended to the output's width before the operation. For $not with A = 4'b0011
    // and eight output bits this gives 8'b11111100; inverting first and extending later would give
    // 8'b00001100.
    unsigned y = *yWidth;
    if (unary) {
      Value result;
      if (type == "$not")
        result = notOf(extend(*a, y, aSigned, loc), loc);
      else if (type == "$pos")
        result = extend(*a, y, aSigned, loc);
      else if (type == "$neg")
        result =
            comb::SubOp::create(builder, loc, constant(APInt::getZero(y), loc),
                                extend(*a, y, aSigned, loc));
      else {
        Value bit;
        unsigned width = *aWidth;
        // The reductions look at A at its own width, and the single bit is then widened with
        // zeros. With no bits at all the AND of nothing is 1, while the OR is 0 through boolOf.
        if (type == "$reduce_and")
          bit = width == 0 ? constant(APInt(1, uint64_t(1)), loc)
                           : comb::ICmpOp::create(
                                 builder, loc, comb::ICmpPredicate::eq, *a,
                                 constant(APInt::getAllOnes(width), loc));
        else if (type == "$reduce_or" || type == "$reduce_bool")
          bit = boolOf(*a, loc);
        else if (type == "$logic_not")
          bit = notOf(boolOf(*a, loc), loc);
        else {
          // The parity of one bit is the bit itself.
          bit = width == 1 ? *a : comb::ParityOp::create(builder, loc, *a);
          if (type == "$reduce_xnor")
            bit = notOf(bit, loc);
        }
        result = extend(bit, y, false, loc);
      }
      return finish("Y", result);
    }

    auto bWidth = intParam(cell, "B_WIDTH");
    auto bSignedParam = param(cell, "B_SIGNED");
    if (failed(bWidth) || failed(bSignedParam))
      return failure();
    auto b = input(cell, "B", *bWidth);
    if (failed(b))
      return failure();
    bool bSigned = bSignedParam->isTrue();
    // In Verilog an expression is signed only when both operands are. A signed 4'b1111 added to an
    // unsigned operand therefore counts as 15 and is extended with zeros.
    bool bothSigned = aSigned && bSigned;
    Value result;
    if (llvm::is_contained(
            {"$and", "$or", "$xor", "$xnor", "$add", "$sub", "$mul"}, type)) {
      // The lowest bits of these results depend only on the equally low bits of the operands, so
      // both can be cut or extended to the output's width and the operation done at that width.
      Value lhs = extend(*a, y, bothSigned, loc);
      Value rhs = extend(*b, y, bothSigned, loc);
      if (type == "$sub")
        result = comb::SubOp::create(builder, loc, lhs, rhs);
      else if (type == "$mul")
        result = comb::MulOp::create(builder, loc, lhs, rhs);
      else if (type == "$and")
        result = comb::AndOp::create(builder, loc, lhs, rhs);
      else if (type == "$or")
        result = comb::OrOp::create(builder, loc, lhs, rhs);
      else if (type == "$add")
        result = comb::AddOp::create(builder, loc, lhs, rhs);
      else
        result = comb::XorOp::create(builder, loc, lhs, rhs);
      // The exclusive or was made by the last branch above, which serves $xor and $xnor alike.
      if (type == "$xnor")
        result = notOf(result, loc);
      return finish("Y", result);
    }
    if (llvm::is_contained(
            {"$lt", "$le", "$gt", "$ge", "$eq", "$ne", "$eqx", "$nex"}, type)) {
      // A comparison works at the width of the wider operand; the output's width has no part in
      // it. Cutting the operands to the output, which is often one bit, would compare the wrong
      // values.
      unsigned width = std::max(*aWidth, *bWidth);
      Value lhs = extend(*a, width, bothSigned, loc);
      Value rhs = extend(*b, width, bothSigned, loc);
      // Signedness matters only for the order. $eqx and $nex get the predicates that compare x and
      // z bits literally.
      comb::ICmpPredicate predicate =
          llvm::StringSwitch<comb::ICmpPredicate>(type)
              .Case("$lt", bothSigned ? comb::ICmpPredicate::slt
                                      : comb::ICmpPredicate::ult)
              .Case("$le", bothSigned ? comb::ICmpPredicate::sle
                                      : comb::ICmpPredicate::ule)
              .Case("$gt", bothSigned ? comb::ICmpPredicate::sgt
                                      : comb::ICmpPredicate::ugt)
              .Case("$ge", bothSigned ? comb::ICmpPredicate::sge
                                      : comb::ICmpPredicate::uge)
              .Case("$eq", comb::ICmpPredicate::eq)
              .Case("$eqx", comb::ICmpPredicate::ceq)
              .Case("$nex", comb::ICmpPredicate::cne)
              .Default(comb::ICmpPredicate::ne);
      Value bit;
      if (width == 0)
        bit =
            constant(APInt(1, uint64_t(predicate == comb::ICmpPredicate::eq ||
                                       predicate == comb::ICmpPredicate::ceq ||
                                       predicate == comb::ICmpPredicate::ule ||
                                       predicate == comb::ICmpPredicate::uge)),
                     loc);
      else
        bit = comb::ICmpOp::create(builder, loc, predicate, lhs, rhs);
      return finish("Y", extend(bit, y, false, loc));
    }
    if (type == "$pow") {
      // A ** B by squaring, at the width of A or Y, whichever is wider. A
      // negative exponent (both operands signed) gives 0, except for a
      // base of 1 (1), of -1 (-1 or 1 as B is odd or even) and of 0
      // (unknown), as Verilog defines it.
      unsigned width = std::max<unsigned>(*aWidth, y);
      Value base = extend(*a, width, bothSigned, loc);
      Value one = constant(APInt(width, uint64_t(1)), loc);
      Value power = one;
      // One round per bit of B, lowest first: the base is squared each time and multiplied in
      // where the bit is 1. For B = 3'b101 the power becomes A, stays A, and then becomes A times
      // A^4, which is A^5. The square after the last bit would not be used and is not made.
      for (unsigned i = 0; i < unsigned(*bWidth); ++i) {
        Value bit = extract(*b, i, 1, loc);
        power = comb::MuxOp::create(
            builder, loc, bit, comb::MulOp::create(builder, loc, power, base),
            power);
        if (i + 1 < unsigned(*bWidth))
          base = comb::MulOp::create(builder, loc, base, base);
      }
      result = power;
      if (bothSigned && *bWidth > 0) {
        // The base has been squared in the loop, so the tests for 0, 1 and -1 need the extended
        // operand again.
        Value a0 = extend(*a, width, true, loc);
        auto equals = [&](const APInt &value) {
          return comb::ICmpOp::create(builder, loc, comb::ICmpPredicate::eq, a0,
                                      constant(value, loc));
        };
        Value odd = extract(*b, 0, 1, loc);
        Value minusOne = constant(APInt::getAllOnes(width), loc);
        Value special = comb::MuxOp::create(
            builder, loc, equals(APInt::getZero(width)), constantX(width, loc),
            comb::MuxOp::create(
                builder, loc, equals(APInt(width, uint64_t(1))), one,
                comb::MuxOp::create(
                    builder, loc, equals(APInt::getAllOnes(width)),
                    comb::MuxOp::create(builder, loc, odd, minusOne, one),
                    constant(APInt::getZero(width), loc))));
        // The sign bit of B chooses between the special cases and the power from the loop, which
        // read B as an unsigned number.
        Value negative = extract(*b, *bWidth - 1, 1, loc);
        result = comb::MuxOp::create(builder, loc, negative, special, result);
      }
      return finish("Y", extend(result, y, false, loc));
    }
    if (type == "$div" || type == "$mod") {
      // At the width of the widest of the three, as Verilog computes it.
      unsigned width =
          std::max<unsigned>({unsigned(*aWidth), unsigned(*bWidth), y});
      Value lhs = extend(*a, width, bothSigned, loc);
      Value rhs = extend(*b, width, bothSigned, loc);
      if (type == "$div")
        result = bothSigned
                     ? comb::DivSOp::create(builder, loc, lhs, rhs).getResult()
                     : comb::DivUOp::create(builder, loc, lhs, rhs).getResult();
      else
        result = bothSigned
                     ? comb::ModSOp::create(builder, loc, lhs, rhs).getResult()
                     : comb::ModUOp::create(builder, loc, lhs, rhs).getResult();
      // The output is never wider than the division here, so this only cuts, and the flag for
      // signed extension makes no difference.
      return finish("Y", extend(result, y, false, loc));
    }
    if (llvm::is_contained({"$shl", "$sshl", "$shr", "$sshr", "$shift"},
                           type)) {
      // A left shift computes the result's bits alone; a right shift the
      // width of A or Y, whichever is wider ($signed(A) >> B fills with 0
      // beyond A's sign-extended bits only up to that width).
      bool left = type == "$shl" || type == "$sshl";
      // Bits shifted right come from above the output's top bit, so A must keep its full width.
      // 8'hF0 >> 4 with a 4-bit output is 4'hF; cutting A first would give 0.
      unsigned width = left ? y : std::max<unsigned>(*aWidth, y);
      // The extension follows the sign of A alone, because the shift amount does not take part in
      // the type of a shift expression.
      Value value = extend(*a, width, aSigned, loc);
      auto shifted = [&](Value amount, bool toLeft) -> Value {
        Value count = shiftAmount(amount, width, loc);
        if (toLeft)
          return comb::ShlOp::create(builder, loc, value, count);
        if (type == "$sshr" && aSigned)
          return comb::ShrSOp::create(builder, loc, value, count);
        return comb::ShrUOp::create(builder, loc, value, count);
      };
      if (type != "$shift" || !bSigned) {
        result = shifted(*b, left);
      } else {
        // A negative B shifts left by -B.
        unsigned bw = *bWidth;
        // One bit more than B, so that the sign is kept in the negation. For B = 3'b100, which is
        // -4, the extended value is 4'b1100, and 0 minus that is 4'b0100.
        Value wide = extend(*b, bw + 1, true, loc);
        Value negative = extract(*b, bw - 1, 1, loc);
        Value magnitude = comb::MuxOp::create(
            builder, loc, negative,
            comb::SubOp::create(builder, loc,
                                constant(APInt::getZero(bw + 1), loc), wide),
            wide);
        result = comb::MuxOp::create(builder, loc, negative,
                                     shifted(magnitude, true),
                                     shifted(magnitude, false));
      }
      return finish("Y", extend(result, y, false, loc));
    }
    if (type == "$shiftx") {
      // A[B +: Y]: the bits past either end of A are unknown.
      unsigned aw = *aWidth, bw = *bWidth;
      if (y == 0)
        return finish("Y", constant(APInt::getZero(0), loc));
      // A signed B can select below bit 0 of A. That many unknown bits are then put under A, so
      // that a position slightly below zero is still a position inside the padded value.
      unsigned pad = bSigned ? y : 0;
      SmallVector<Value> parts{constantX(y, loc)};
      if (aw)
        parts.push_back(*a);
      if (pad)
        parts.push_back(constantX(pad, loc));
      // From the top: y unknown bits, A, and the padding. With A of 8 bits, y = 4 and B = -2 the
      // position is 2, and the four bits from there are two unknown ones followed by A[0] and
      // A[1].
      Value padded = comb::ConcatOp::create(builder, loc, parts);
      unsigned paddedWidth = aw + y + pad;
      // The position of bit 0 of the result in `padded`, and whether every
      // bit lies outside A.
      unsigned width =
          std::max(bw,
                   64 - unsigned(llvm::countl_zero(uint64_t(paddedWidth)))) +
          2;
      Value position = extend(*b, width, bSigned, loc);
      if (pad)
        position = comb::AddOp::create(
            builder, loc, position, constant(APInt(width, uint64_t(pad)), loc));
      // At position aw + pad the lowest selected bit is already past A. For a signed B a position
      // that is negative even with the padding lies wholly below A, which the sign bit shows.
      Value outside = comb::ICmpOp::create(
          builder, loc,
          bSigned ? comb::ICmpPredicate::sge : comb::ICmpPredicate::uge,
          position, constant(APInt(width, uint64_t(aw + pad)), loc));
      if (bSigned)
        outside = comb::OrOp::create(builder, loc, outside,
                                     extract(position, width - 1, 1, loc));
      // A position that is cut or replaced here is either within the padded value or one for which
      // the result is taken from the unknown constant below.
      Value count = shiftAmount(position, paddedWidth, loc);
      Value moved = comb::ShrUOp::create(builder, loc, padded, count);
      result = comb::MuxOp::create(builder, loc, outside, constantX(y, loc),
                                   extract(moved, 0, y, loc));
      return finish("Y", result);
    }
    if (type == "$logic_and" || type == "$logic_or") {
      Value lhs = boolOf(*a, loc), rhs = boolOf(*b, loc);
      Value bit = type == "$logic_and"
                      ? comb::AndOp::create(builder, loc, lhs, rhs).getResult()
                      : comb::OrOp::create(builder, loc, lhs, rhs).getResult();
      return finish("Y", extend(bit, y, false, loc));
    }
    return unsupported();
  }

  if (type == "$mux") {
    auto width = intParam(cell, "WIDTH");
    if (failed(width))
      return failure();
    auto a = input(cell, "A", *width);
    auto b = input(cell, "B", *width);
    auto s = input(cell, "S", 1);
    if (failed(a) || failed(b) || failed(s))
      return failure();
    // S = 1 selects B, so B is the first value of the multiplexer and A the second.
    return finish("Y", comb::MuxOp::create(builder, loc, *s, *b, *a));
  }
  if (type == "$tribuf") {
    // Drives A while EN is 1 and lets go of Y (all bits Z) otherwise.
    auto width = intParam(cell, "WIDTH");
    if (failed(width))
      return failure();
    auto a = input(cell, "A", *width);
    auto en = input(cell, "EN", 1);
    if (failed(a) || failed(en))
      return failure();
    return finish("Y", comb::MuxOp::create(builder, loc, *en, *a,
                                           constantZ(*width, loc)));
  }
  if (type == "$pmux") {
    auto width = intParam(cell, "WIDTH");
    auto sWidth = intParam(cell, "S_WIDTH");
    if (failed(width) || failed(sWidth))
      return failure();
    auto a = input(cell, "A", *width);
    auto bBits = connection(cell, "B", *width * *sWidth);
    auto sBits = connection(cell, "S", *sWidth);
    if (failed(a) || failed(bBits) || failed(sBits))
      return failure();
    // The first selected case wins; with several selected, Yosys's model is
    // unknown, which any choice refines.
    Value result = *a;
    // Built from the last case to the first, so that case 0 becomes the outermost multiplexer and
    // wins. Case i has its word at bits i * WIDTH and up of B: with WIDTH 8 and only S[1] set, the
    // result is B[15:8]. With no bit of S set, A passes through.
    for (int64_t i = *sWidth - 1; i >= 0; --i) {
      Value choice =
          valueOf(ArrayRef<Bit>(*bBits).slice(i * *width, *width), loc);
      Value select = valueOf(ArrayRef<Bit>(*sBits).slice(i, 1), loc);
      result = comb::MuxOp::create(builder, loc, select, choice, result);
    }
    return finish("Y", result);
  }
  if (type == "$bmux") {
    auto width = intParam(cell, "WIDTH");
    auto sWidth = intParam(cell, "S_WIDTH");
    if (failed(width) || failed(sWidth))
      return failure();
    auto aBits = connection(cell, "A", *width << *sWidth);
    auto sBits = connection(cell, "S", *sWidth);
    if (failed(aBits) || failed(sBits))
      return failure();
    SmallVector<Value> level;
    for (int64_t i = 0; i < (int64_t(1) << *sWidth); ++i)
      level.push_back(
          valueOf(ArrayRef<Bit>(*aBits).slice(i * *width, *width), loc));
    // Each select bit halves the list, the lowest bit first. For four words and S = 2, S[0] = 0
    // keeps words 0 and 2, and S[1] = 1 then takes word 2. One word is left after the last bit.
    for (int64_t s = 0; s < *sWidth; ++s) {
      Value select = valueOf(ArrayRef<Bit>(*sBits).slice(s, 1), loc);
      SmallVector<Value> next;
      for (size_t i = 0; i + 1 < level.size(); i += 2)
        next.push_back(
            comb::MuxOp::create(builder, loc, select, level[i + 1], level[i]));
      level = std::move(next);
    }
    return finish("Y", level.front());
  }
  if (type == "$slice") {
    auto offset = intParam(cell, "OFFSET");
    auto aWidth = intParam(cell, "A_WIDTH");
    auto yWidth = intParam(cell, "Y_WIDTH");
    if (failed(offset) || failed(aWidth) || failed(yWidth))
      return failure();
    auto bits = connection(cell, "A", *aWidth);
    if (failed(bits))
      return failure();
    if (*offset + *yWidth > *aWidth) {
      error(cell) << "selects past the end of its input";
      return failure();
    }
    // Only the list of bits is cut; valueOf makes the extract if one is needed, and a slice that
    // matches a whole value costs no operation.
    return finish("Y",
                  valueOf(ArrayRef<Bit>(*bits).slice(*offset, *yWidth), loc));
  }
  if (type == "$concat") {
    auto aWidth = intParam(cell, "A_WIDTH");
    auto bWidth = intParam(cell, "B_WIDTH");
    if (failed(aWidth) || failed(bWidth))
      return failure();
    auto a = connection(cell, "A", *aWidth);
    auto b = connection(cell, "B", *bWidth);
    if (failed(a) || failed(b))
      return failure();
    // Lists have the lowest bit first, so A goes in first and forms the low part.
    SmallVector<Bit> bits(*a);
    bits.append(b->begin(), b->end());
    return finish("Y", valueOf(bits, loc));
  }
  return unsupported();
}

/// Flip-flops and latches: the register now, its always block at the end.
LogicalResult ModuleImporter::buildRegister(Cell &cell) {
  auto width = intParam(cell, "WIDTH");
  if (failed(width))
    return failure();
  unsigned q = 0;
  // The output is searched by name, as the outputs are sorted by port name and a cell may have
  // others.
  while (q < cell.outputs.size() && cell.outputs[q].port != "Q")
    ++q;
  if (q == cell.outputs.size()) {
    error(cell) << "has no output Q";
    return failure();
  }
  ArrayRef<Bit> bits = cell.outputs[q].bits;
  if (int64_t(bits.size()) != *width) {
    error(cell) << "connects " << bits.size() << " bits to port Q, which is "
                << *width << " bits wide";
    return failure();
  }
  // The initial value the nets give the register, if any bit has one.
  Value init;
  SmallVector<Bit> initValue;
  bool anyInit = false;
  // Bits without an init value are filled up with x. The list then holds constants only, so making
  // its value builds no other cell.
  for (Bit bit : bits) {
    Bit value = bitX;
    if (bit >= 0)
      if (auto it = initBits.find(bit); it != initBits.end()) {
        value = it->second;
        anyInit = true;
      }
    initValue.push_back(value);
  }
  if (anyInit)
    init = valueOf(initValue, cell.loc);
  StringAttr regName = takeName(bits);
  // A register that is an output port (`output reg q`) is named after it.
  if (!regName)
    if (auto it = portByBits.find(std::vector<Bit>(bits.begin(), bits.end()));
        it != portByBits.end())
      regName = builder.getStringAttr(it->second);
  auto reg =
      sv::RegOp::create(builder, cell.loc, builder.getIntegerType(*width),
                        regName, hw::InnerSymAttr(), init);
  Value read = sv::ReadInOutOp::create(builder, cell.loc, reg);
  // Not defineOutput: the register carries the name itself, so no extra wire is wanted between the
  // register and its readers.
  define(bits, read);
  if (Value placeholder = cell.outputs[q].placeholder) {
    placeholder.replaceAllUsesWith(read);
    placeholder.getDefiningOp()->erase();
    cell.outputs[q].placeholder = {};
  }
  // The inputs are read in finishRegisters, when all cells exist. Reading them here would bring
  // back the cycles that registers are meant to cut.
  registers.push_back({&cell, reg});
  return success();
}

/// An instance of another module of the netlist.
LogicalResult ModuleImporter::buildInstance(Cell &cell, Operation *target) {
  auto targetModule = cast<hw::HWModuleLike>(target);
  SmallVector<Value> inputs;
  // Operands must come in the order of the module's port list with the outputs left out. The JSON
  // connections have no useful order, so each port is looked up by name.
  for (const hw::PortInfo &port : targetModule.getPortList()) {
    if (port.isOutput())
      continue;
    unsigned width = hw::getBitWidth(port.type);
    const json::Object *connections = cell.object->getObject("connections");
    if (port.isInOut()) {
      // The net an inout port shares with the instance: one whole inout
      // port of this module.
      const json::Value *connection = connections->get(port.getName());
      // Failure stands for a port without a connection here; a connection that cannot be parsed
      // ends the import just below.
      FailureOr<SmallVector<Bit>> bits = failure();
      if (connection)
        bits = parseBits(connection, cell.jsonLoc,
                         "connection '" + port.getName().str() + "' of cell '" +
                             cell.name + "'");
      if (connection && failed(bits))
        return failure();
      if (succeeded(bits) && bits->size() != width) {
        error(cell) << "connects " << bits->size() << " bits to port "
                    << port.getName() << ", which is " << width << " bits wide";
        return failure();
      }
      // Only a complete match counts, with the same bits in the same order. The block argument
      // itself is passed on then, so that instance and module share the port in both directions.
      auto it = succeeded(bits) ? inoutPortByBits.find(std::vector<Bit>(
                                      bits->begin(), bits->end()))
                                : inoutPortByBits.end();
      if (it != inoutPortByBits.end()) {
        inputs.push_back(it->second);
        continue;
      }
      // Any other net: a wire of its own. A net that something else drives
      // (an input port, a cell, a constant) is assigned that value; a net
      // only the instance drives is read from the wire.
      SmallVector<Bit> netBits = succeeded(bits) ? *bits : SmallVector<Bit>();
      bool driven = false, undriven = netBits.empty();
      for (Bit bit : netBits) {
        // An x constant counts as undriven and the other constants as drivers. A net without bits,
        // or a port without a connection, starts as undriven, so both flags are never false
        // together.
        bool has = bit < 0 ? bit != bitX : bool(sourceOf(bit, cell.loc).value);
        (has ? driven : undriven) = true;
      }
      if (driven && undriven) {
        error(cell) << "connects inout port '" << port.getName()
                    << "' to a net that is driven only in part, which is not "
                       "supported";
        return failure();
      }
      // If the net's name is still free the wire takes it, and run() will not make a second wire
      // for that name.
      StringAttr wireName = succeeded(bits) ? takeName(*bits) : StringAttr();
      auto wire = sv::WireOp::create(builder, cell.loc,
                                     builder.getIntegerType(width), wireName);
      if (driven) {
        sv::AssignOp::create(builder, cell.loc, wire, valueOf(*bits, cell.loc));
      } else if (succeeded(bits)) {
        define(*bits, sv::ReadInOutOp::create(builder, cell.loc, wire));
      }
      inputs.push_back(wire);
      continue;
    }
    if (!connections->get(port.getName())) {
      // An unconnected input floats, as in Verilog: all bits Z (which
      // Yosys's model reads as unknown).
      inputs.push_back(constantZ(width, cell.loc));
      continue;
    }
    auto value = input(cell, port.getName(), width);
    if (failed(value))
      return failure();
    inputs.push_back(*value);
  }
  auto instance =
      hw::InstanceOp::create(builder, cell.loc, target, cell.name, inputs);
  // Results are numbered over the outputs alone, in port order. An output the cell does not
  // connect still uses up its number; it matches no entry in the inner loop and its value is left
  // unused.
  unsigned result = 0;
  for (const hw::PortInfo &port : targetModule.getPortList()) {
    if (!port.isOutput())
      continue;
    Value value = instance.getResult(result++);
    for (auto [i, output] : llvm::enumerate(cell.outputs)) {
      if (output.port != port.getName())
        continue;
      if (int64_t(output.bits.size()) != hw::getBitWidth(port.type)) {
        error(cell) << "connects " << output.bits.size() << " bits to port "
                    << port.getName() << ", which is "
                    << hw::getBitWidth(port.type) << " bits wide";
        return failure();
      }
      defineOutput(cell, i, value);
    }
  }
  return success();
}

//===----------------------------------------------------------------------===//
// Memories
//===----------------------------------------------------------------------===//

std::pair<Value, Value>
ModuleImporter::memoryIndex(Memory &memory, Value address, Location loc) {
  unsigned indexWidth = hw::getArrayIndexWidth(memory.size);
  unsigned addressWidth = hw::getBitWidth(address.getType());
  auto bitsFor = [](uint64_t value) {
    return 64 - unsigned(llvm::countl_zero(value));
  };
  // The word is address - offset, inside when below the size: computed at a
  // width that holds the address and offset + size, so that an address
  // below the offset wraps to a large value.
  unsigned width = std::max(addressWidth, indexWidth);
  if (memory.offset)
    width = std::max(width, bitsFor(uint64_t(memory.offset + memory.size)));
  Value wide = extend(address, width, false, loc);
  if (memory.offset)
    wide = comb::AddOp::create(
        builder, loc, wide,
        constant(APInt(width, uint64_t(-memory.offset), true), loc));
  Value index = extract(wide, 0, indexWidth, loc);
  // Verilog reads words past the declared end as unknown and does not
  // write them, as Yosys's model does; only an address that the index
  // would truncate or shift needs its own check.
  bool mayLeave = memory.offset != 0 || addressWidth > indexWidth;
  Value inside;
  if (mayLeave)
    inside = comb::ICmpOp::create(
        builder, loc, comb::ICmpPredicate::ult, wide,
        constant(APInt(width, uint64_t(memory.size)), loc));
  // A null second value means that no check is needed. Callers must then leave the condition out.
  return {index, inside};
}

Value ModuleImporter::memoryRead(Memory &memory, Value address, Location loc) {
  auto [index, inside] = memoryIndex(memory, address, loc);
  auto element = sv::ArrayIndexInOutOp::create(builder, loc, memory.reg, index);
  Value data = sv::ReadInOutOp::create(builder, loc, element);
  // Words past the end read as unknown, as in Yosys's model.
  if (!inside)
    return data;
  return comb::MuxOp::create(builder, loc, inside, data,
                             constantX(memory.width, loc));
}

LogicalResult ModuleImporter::buildMemory(Cell &cell) {
  auto memid = param(cell, "MEMID");
  auto size = intParam(cell, "SIZE");
  auto offsetParam = param(cell, "OFFSET");
  auto abits = intParam(cell, "ABITS");
  auto width = intParam(cell, "WIDTH");
  auto rdPorts = intParam(cell, "RD_PORTS");
  auto wrPorts = intParam(cell, "WR_PORTS");
  if (failed(memid) || failed(size) || failed(offsetParam) || failed(abits) ||
      failed(width) || failed(rdPorts) || failed(wrPorts))
    return failure();
  if (*size == 0) {
    error(cell) << "has no words";
    return failure();
  }
  bool v2 = cell.type == "$mem_v2";
  // The entry is filled in place, because the writes, reads and initial words created below keep
  // its address.
  Memory &memory = memories[cell.name.str()];
  memory.width = *width;
  memory.size = *size;
  // Read as signed, since a memory may be declared with a negative first address.
  memory.offset = offsetParam->getInt(true).value_or(0);
  StringRef memName = memid->text;
  memName.consume_front("\\");
  auto arrayType =
      hw::UnpackedArrayType::get(builder.getIntegerType(*width), *size);
  StringAttr regName;
  // A leading backslash marks a name from the source, and only such a name is given to the
  // register, without the backslash. Other names, and names already taken, leave the register
  // unnamed.
  if (!memid->text.empty() && memid->text[0] == '\\' &&
      usedNames.insert(memName).second)
    regName = builder.getStringAttr(memName);
  memory.reg = sv::RegOp::create(builder, cell.loc, arrayType, regName);

  auto flags = [&](StringRef name, int64_t count) -> FailureOr<Param> {
    auto value = param(cell, name);
    if (failed(value))
      return failure();
    // Port n looks at bit n of these parameters, and a constant may have been written with fewer
    // bits than there are ports. The missing upper bits are filled with zeros so that the index
    // stays in range.
    value->bits.resize(std::max<size_t>(value->bits.size(), count), bit0);
    return value;
  };
  auto rdClkEnable = flags("RD_CLK_ENABLE", *rdPorts);
  auto rdClkPolarity = flags("RD_CLK_POLARITY", *rdPorts);
  auto wrClkEnable = flags("WR_CLK_ENABLE", *wrPorts);
  auto wrClkPolarity = flags("WR_CLK_POLARITY", *wrPorts);
  if (failed(rdClkEnable) || failed(rdClkPolarity) || failed(wrClkEnable) ||
      failed(wrClkPolarity))
    return failure();
  auto rdClk = connection(cell, "RD_CLK", *rdPorts);
  auto rdEn = connection(cell, "RD_EN", *rdPorts);
  auto rdAddr = connection(cell, "RD_ADDR", *rdPorts * *abits);
  auto wrClk = connection(cell, "WR_CLK", *wrPorts);
  auto wrEn = connection(cell, "WR_EN", *wrPorts * *width);
  auto wrAddr = connection(cell, "WR_ADDR", *wrPorts * *abits);
  auto wrData = connection(cell, "WR_DATA", *wrPorts * *width);
  if (failed(rdClk) || failed(rdEn) || failed(rdAddr) || failed(wrClk) ||
      failed(wrEn) || failed(wrAddr) || failed(wrData))
    return failure();
  // The older cell has no reset inputs. A constant 0 for each read port makes finishMemories leave
  // the reset out.
  FailureOr<SmallVector<Bit>> rdArst = SmallVector<Bit>(*rdPorts, bit0),
                              rdSrst = SmallVector<Bit>(*rdPorts, bit0);
  FailureOr<Param> arstValue = Param(), srstValue = Param(),
                   ceOverSrst = Param(), transparency = Param(),
                   wideContinuation = Param(), wrWide = Param(),
                   initValue = Param();
  if (v2) {
    rdArst = connection(cell, "RD_ARST", *rdPorts);
    rdSrst = connection(cell, "RD_SRST", *rdPorts);
    arstValue = flags("RD_ARST_VALUE", *rdPorts * *width);
    srstValue = flags("RD_SRST_VALUE", *rdPorts * *width);
    ceOverSrst = flags("RD_CE_OVER_SRST", *rdPorts);
    transparency = flags("RD_TRANSPARENCY_MASK", *rdPorts * *wrPorts);
    wideContinuation = flags("RD_WIDE_CONTINUATION", *rdPorts);
    wrWide = flags("WR_WIDE_CONTINUATION", *wrPorts);
    initValue = flags("RD_INIT_VALUE", *rdPorts * *width);
    if (failed(rdArst) || failed(rdSrst) || failed(arstValue) ||
        failed(srstValue) || failed(ceOverSrst) || failed(transparency) ||
        failed(wideContinuation) || failed(wrWide) || failed(initValue))
      return failure();
  } else {
    auto transparent = flags("RD_TRANSPARENT", *rdPorts);
    if (failed(transparent))
      return failure();
    // The older cell has one flag per read port where the newer one has a mask with a bit per pair
    // of ports, at r * WR_PORTS + w. With three write ports, a flag for read port 1 sets bits 3, 4
    // and 5.
    transparency->bits.assign(*rdPorts * *wrPorts, bit0);
    for (int64_t r = 0; r < *rdPorts; ++r)
      if (transparent->bits[r] == bit1)
        for (int64_t w = 0; w < *wrPorts; ++w)
          transparency->bits[r * *wrPorts + w] = bit1;
    arstValue->bits.assign(*rdPorts * *width, bitX);
    srstValue->bits = arstValue->bits;
    initValue->bits = arstValue->bits;
    ceOverSrst->bits.assign(*rdPorts, bit0);
  }
  if (llvm::is_contained(wideContinuation->bits, bit1) ||
      llvm::is_contained(wrWide->bits, bit1)) {
    error(cell) << "has wide ports, which are not supported";
    return failure();
  }

  // The list of writes is shared by all memories of the module, while the mask counts the ports of
  // this cell from 0. This is the number to add to get from one to the other.
  unsigned firstWrite = writes.size();
  for (int64_t w = 0; w < *wrPorts; ++w) {
    if (wrClkEnable->bits[w] != bit1) {
      error(cell) << "has an asynchronous write port, which is not supported";
      return failure();
    }
    // Only bits are stored, so the write inputs are not built here. They may depend on this
    // memory's own read data.
    MemoryWrite write{&memory, cell.loc, {}, {}, {}, {}, true};
    write.clock.assign({(*wrClk)[w]});
    write.posedge = wrClkPolarity->bits[w] == bit1;
    auto slice = [&](ArrayRef<Bit> bits, int64_t n) {
      return SmallVector<Bit>(bits.slice(w * n, n));
    };
    write.enable = slice(*wrEn, *width);
    write.address = slice(*wrAddr, *abits);
    write.data = slice(*wrData, *width);
    writes.push_back(std::move(write));
  }

  // The read ports: asynchronous ones read here, synchronous ones through a
  // register made at the end.
  SmallVector<Value> data;
  for (int64_t r = 0; r < *rdPorts; ++r) {
    SmallVector<Bit> address(ArrayRef<Bit>(*rdAddr).slice(r * *abits, *abits));
    if (rdClkEnable->bits[r] != bit1) {
      // The address is needed now, so its drivers are built on demand. If one of them reads this
      // memory, it finds the cell in the state Visiting and gets a placeholder for the whole of
      // RD_DATA.
      data.push_back(memoryRead(memory, valueOf(address, cell.loc), cell.loc));
      continue;
    }
    SyncRead read;
    read.memory = &memory;
    read.loc = cell.loc;
    read.width = *width;
    read.clock.assign({(*rdClk)[r]});
    read.enable.assign({(*rdEn)[r]});
    read.arst.assign({(*rdArst)[r]});
    read.srst.assign({(*rdSrst)[r]});
    read.address = address;
    read.posedge = rdClkPolarity->bits[r] == bit1;
    read.ceOverSrst = ceOverSrst->bits[r] == bit1;
    read.arstValue.assign(
        ArrayRef<Bit>(arstValue->bits).slice(r * *width, *width));
    read.srstValue.assign(
        ArrayRef<Bit>(srstValue->bits).slice(r * *width, *width));
    // Stored as positions in the shared list, since a pointer to an element would break when the
    // list grows.
    for (int64_t w = 0; w < *wrPorts; ++w)
      if (transparency->bits[r * *wrPorts + w] == bit1)
        read.transparent.push_back(firstWrite + w);
    SmallVector<Bit> init(
        ArrayRef<Bit>(initValue->bits).slice(r * *width, *width));
    Value initial;
    // A register whose initial value has no known bit is declared without one.
    if (llvm::any_of(init, [](Bit bit) { return bit == bit0 || bit == bit1; }))
      initial = valueOf(init, cell.loc);
    read.reg =
        sv::RegOp::create(builder, cell.loc, builder.getIntegerType(*width),
                          StringAttr(), hw::InnerSymAttr(), initial);
    data.push_back(sv::ReadInOutOp::create(builder, cell.loc, read.reg));
    syncReads.push_back(std::move(read));
  }

  // The initial contents, word by word.
  auto init = param(cell, "INIT");
  if (failed(init))
    return failure();
  // Ends at the first word that INIT does not cover completely, and leaves out words without a
  // known bit. Both stay as the register array starts out, and a large empty memory costs no
  // assignments.
  for (int64_t word = 0; word < *size; ++word) {
    if (int64_t(init->bits.size()) < (word + 1) * *width)
      break;
    SmallVector<Bit> bits(
        ArrayRef<Bit>(init->bits).slice(word * *width, *width));
    if (llvm::all_of(bits, [](Bit bit) { return bit == bitX || bit == bitZ; }))
      continue;
    // The offset is added so that the address has the same meaning as in a $meminit cell;
    // finishMemories takes it off again for both.
    inits.push_back({&memory, cell.loc, memory.offset + word, bits, {}});
  }

  for (auto [i, output] : llvm::enumerate(cell.outputs)) {
    if (output.port != "RD_DATA")
      continue;
    if (int64_t(output.bits.size()) != *rdPorts * *width) {
      error(cell) << "connects " << output.bits.size()
                  << " bits to port RD_DATA, which is " << *rdPorts * *width
                  << " bits wide";
      return failure();
    }
    for (auto [r, value] : llvm::enumerate(data)) {
      // Each read port gets its own slice, so that a public net on one port's data can give that
      // port's value its name.
      ArrayRef<Bit> bits = ArrayRef<Bit>(output.bits).slice(r * *width, *width);
      define(bits, nameValue(value, bits, cell.loc));
    }
    if (Value placeholder = output.placeholder) {
      builder.setInsertionPoint(module.getBodyBlock()->getTerminator());
      placeholder.replaceAllUsesWith(valueOf(output.bits, cell.loc));
      placeholder.getDefiningOp()->erase();
      output.placeholder = {};
    }
  }
  return success();
}

/// The cells of one port of a memory that `memory_collect` has not gathered:
/// each names its memory, which the module's "memories" describe.
LogicalResult ModuleImporter::buildMemoryPort(Cell &cell) {
  auto memid = param(cell, "MEMID");
  if (failed(memid))
    return failure();
  // The first cell that names a memory declares its register, and the later ones find it here. The
  // key is the name as the parameter has it, with its backslash.
  auto it = memories.find(memid->text);
  if (it == memories.end()) {
    const json::Object *info =
        memoryObjects ? memoryObjects->getObject(memid->text) : nullptr;
    if (!info) {
      error(cell) << "names memory '" << memid->text
                  << "', which the module does not describe";
      return failure();
    }
    Memory memory;
    memory.width = info->getInteger("width").value_or(0);
    memory.size = info->getInteger("size").value_or(0);
    // The offset may be an integer or a string of bits; both are read as signed numbers.
    if (const json::Value *offset = info->get("start_offset"))
      memory.offset = Param::from(*offset).getInt(true).value_or(
          offset->getAsInteger().value_or(0));
    if (memory.size <= 0) {
      error(cell) << "names memory '" << memid->text << "', which has no words";
      return failure();
    }
    StringRef memName = memid->text;
    StringAttr regName;
    if (memName.consume_front("\\") && usedNames.insert(memName).second)
      regName = builder.getStringAttr(memName);
    memory.reg = sv::RegOp::create(
        builder, cell.loc,
        hw::UnpackedArrayType::get(builder.getIntegerType(memory.width),
                                   memory.size),
        regName);
    it = memories.emplace(memid->text, memory).first;
  }
  Memory &memory = it->second;
  auto width = intParam(cell, "WIDTH");
  auto abits = intParam(cell, "ABITS");
  if (failed(width) || failed(abits))
    return failure();
  // Checked before anything is built, since the code below slices words of the cell's width and
  // stores them into elements of the memory's width.
  if (*width != memory.width) {
    error(cell) << "is " << *width << " bits wide, its memory " << memory.width;
    return failure();
  }
  if (cell.type == "$memrd" || cell.type == "$memrd_v2") {
    auto clkEnable = param(cell, "CLK_ENABLE");
    if (failed(clkEnable))
      return failure();
    if (clkEnable->isTrue()) {
      error(cell) << "is a synchronous read port, which is only supported "
                     "after memory_collect";
      return failure();
    }
    auto address = input(cell, "ADDR", *abits);
    if (failed(address))
      return failure();
    Value data = memoryRead(memory, *address, cell.loc);
    for (auto [i, output] : llvm::enumerate(cell.outputs))
      if (output.port == "DATA") {
        if (int64_t(output.bits.size()) != *width) {
          error(cell) << "connects " << output.bits.size()
                      << " bits to port DATA, which is " << *width
                      << " bits wide";
          return failure();
        }
        defineOutput(cell, i, data);
      }
    return success();
  }
  if (cell.type == "$memwr" || cell.type == "$memwr_v2") {
    auto clkEnable = param(cell, "CLK_ENABLE");
    auto polarity = param(cell, "CLK_POLARITY");
    if (failed(clkEnable) || failed(polarity))
      return failure();
    if (!clkEnable->isTrue()) {
      error(cell) << "is an asynchronous write port, which is not supported";
      return failure();
    }
    auto clk = connection(cell, "CLK", 1);
    auto en = connection(cell, "EN", *width);
    auto addr = connection(cell, "ADDR", *abits);
    auto data = connection(cell, "DATA", *width);
    if (failed(clk) || failed(en) || failed(addr) || failed(data))
      return failure();
    // The list keeps the order in which the cells are built, and finishMemories writes in that
    // order.
    writes.push_back(
        {&memory, cell.loc, *clk, *en, *addr, *data, polarity->isTrue()});
    return success();
  }
  // $meminit and $meminit_v2: constant words from a constant address.
  auto words = intParam(cell, "WORDS");
  if (failed(words))
    return failure();
  auto addr = connection(cell, "ADDR", *abits);
  auto data = connection(cell, "DATA", *words * *width);
  if (failed(addr) || failed(data))
    return failure();
  SmallVector<Bit> enable;
  if (cell.type == "$meminit_v2") {
    auto en = connection(cell, "EN", *width);
    if (failed(en))
      return failure();
    // One mask for all words of the cell. The older cell has none, and an empty list stands for
    // writing whole words.
    enable = *en;
  }
  int64_t address = 0;
  // The address has to be known while importing, so each bit must be 0 or 1. Bits from 63 upwards
  // have no room in the signed result and are not added.
  for (auto [i, bit] : llvm::enumerate(*addr)) {
    if (bit != bit0 && bit != bit1) {
      error(cell) << "initializes memory at an address that is no constant";
      return failure();
    }
    if (bit == bit1 && i < 63)
      address |= int64_t(1) << i;
  }
  for (int64_t word = 0; word < *words; ++word) {
    SmallVector<Bit> bits(ArrayRef<Bit>(*data).slice(word * *width, *width));
    if (llvm::any_of(bits, [](Bit bit) { return bit >= 0; })) {
      error(cell) << "initializes memory with a value that is no constant";
      return failure();
    }
    inits.push_back({&memory, cell.loc, address + word, bits, enable});
  }
  return success();
}

//===----------------------------------------------------------------------===//
// Always blocks
//===----------------------------------------------------------------------===//

/// The registers with a set and a clear input per bit ($dffsr, $dffsre,
/// $dlatchsr, $sr): one always block per run of bits that share their set
/// and clear bits, clear winning over set, set over the clock or latch.
LogicalResult ModuleImporter::buildSetReset(Cell &cell, Value reg,
                                            int64_t width) {
  Location loc = cell.loc;
  StringRef type = cell.type;
  // Decides two things below: whether the block has a sensitivity list, and whether its
  // assignments are blocking ones.
  bool latch = type == "$dlatchsr" || type == "$sr";
  auto polarity = [&](StringRef name) -> FailureOr<bool> {
    auto value = param(cell, name);
    if (failed(value))
      return failure();
    return value->isTrue();
  };
  auto setPolarity = polarity("SET_POLARITY");
  auto clrPolarity = polarity("CLR_POLARITY");
  auto setBits = connection(cell, "SET", width);
  auto clrBits = connection(cell, "CLR", width);
  if (failed(setPolarity) || failed(clrPolarity) || failed(setBits) ||
      failed(clrBits))
    return failure();
  // A null value means that the cell has no such input: $sr has neither data nor enable, and the
  // two latches have no clock.
  Value d, enable, clock;
  bool clockEdge = true;
  if (type != "$sr") {
    auto value = input(cell, "D", width);
    if (failed(value))
      return failure();
    d = *value;
  }
  if (type == "$dffsre" || type == "$dlatchsr") {
    auto en = input(cell, "EN", 1);
    auto pol = polarity("EN_POLARITY");
    if (failed(en) || failed(pol))
      return failure();
    enable = *pol ? *en : notOf(*en, loc);
  }
  if (!latch) {
    auto clk = input(cell, "CLK", 1);
    auto pol = polarity("CLK_POLARITY");
    if (failed(clk) || failed(pol))
      return failure();
    clock = *clk;
    clockEdge = *pol;
  }
  auto edge = [](bool positive) {
    return positive ? sv::EventControl::AtPosEdge : sv::EventControl::AtNegEdge;
  };
  // A control bit that is a constant never triggers the block.
  auto inactive = [](Bit bit, bool positive) {
    return bit == (positive ? bit0 : bit1);
  };
  // A run covers neighbouring bits with the same set and clear nets. With one set net and a
  // separate clear net for each half of an 8-bit register there are two blocks, for bits 0 to 3
  // and 4 to 7. Each needs its own block because it is sensitive to other signals.
  for (int64_t low = 0; low < width;) {
    int64_t end = low + 1;
    while (end < width && (*setBits)[end] == (*setBits)[low] &&
           (*clrBits)[end] == (*clrBits)[low])
      ++end;
    unsigned count = end - low;
    Bit setBit = (*setBits)[low], clrBit = (*clrBits)[low];
    // Made before the block, as valueOf has to run at the module's level. The raw signal goes into
    // the sensitivity list and the one adjusted for polarity into the conditions.
    Value set = valueOf(ArrayRef<Bit>(*setBits).slice(low, 1), loc);
    Value clr = valueOf(ArrayRef<Bit>(*clrBits).slice(low, 1), loc);
    Value setActive = *setPolarity ? set : notOf(set, loc);
    Value clrActive = *clrPolarity ? clr : notOf(clr, loc);
    Value data = d ? extract(d, low, count, loc) : Value();
    Value ones = constant(APInt::getAllOnes(count), loc);
    Value zeros = constant(APInt::getZero(count), loc);
    Value target = reg;
    // A single run that covers the register is assigned whole; otherwise the target is the part of
    // the register that starts at the run's lowest bit.
    if (count != width)
      target = sv::IndexedPartSelectInOutOp::create(
          builder, loc, reg, constant(APInt(32, uint64_t(low)), loc), count);
    auto assign = [&](Value value) {
      if (latch)
        sv::BPAssignOp::create(builder, loc, target, value);
      else
        sv::PAssignOp::create(builder, loc, target, value);
    };
    auto body = [&]() {
      auto load = [&]() {
        if (!data)
          return;
        if (enable)
          sv::IfOp::create(builder, loc, enable, [&]() { assign(data); });
        else
          assign(data);
      };
      // The part that follows when clear is not active. A set input tied to its inactive level is
      // left out, so that only the load remains.
      auto afterClear = [&]() {
        if (inactive(setBit, *setPolarity))
          return load();
        if (!data && !enable)
          return (void)sv::IfOp::create(builder, loc, setActive,
                                        [&]() { assign(ones); });
        sv::IfOp::create(
            builder, loc, setActive, [&]() { assign(ones); }, load);
      };
      if (inactive(clrBit, *clrPolarity))
        return afterClear();
      // Without data and with set tied off, nothing could stand in the else branch, so the clear
      // is made without one.
      if (!data && inactive(setBit, *setPolarity))
        return (void)sv::IfOp::create(builder, loc, clrActive,
                                      [&]() { assign(zeros); });
      sv::IfOp::create(
          builder, loc, clrActive, [&]() { assign(zeros); }, afterClear);
    };
    if (latch) {
      sv::AlwaysOp::create(builder, loc, {}, {}, body);
    } else {
      SmallVector<sv::EventControl> events{edge(clockEdge)};
      SmallVector<Value> clocks{clock};
      // A control input tied to its inactive level is left out of the sensitivity list, as its
      // branch is left out of the body. Any net is taken up, with the edge on which it becomes
      // active.
      if (setBit < 0 ? !inactive(setBit, *setPolarity) : true) {
        events.push_back(edge(*setPolarity));
        clocks.push_back(set);
      }
      if (clrBit < 0 ? !inactive(clrBit, *clrPolarity) : true) {
        events.push_back(edge(*clrPolarity));
        clocks.push_back(clr);
      }
      sv::AlwaysOp::create(builder, loc, events, clocks, body);
    }
    low = end;
  }
  return success();
}

LogicalResult ModuleImporter::finishRegisters() {
  // Runs after all cells are built, so reading D, the clock and the controls only looks up
  // finished values and makes no placeholder.
  for (auto [cellPtr, reg] : registers) {
    Cell &cell = *cellPtr;
    Location loc = cell.loc;
    StringRef type = cell.type;
    int64_t width =
        hw::getBitWidth(cast<hw::InOutType>(reg.getType()).getElementType());
    auto polarity = [&](StringRef name) -> FailureOr<bool> {
      auto value = param(cell, name);
      if (failed(value))
        return failure();
      return value->isTrue();
    };
    auto edge = [](bool positive) {
      return positive ? sv::EventControl::AtPosEdge
                      : sv::EventControl::AtNegEdge;
    };
    // The condition that a control input of polarity `positive` is active.
    auto active = [&](Value bit, bool positive) {
      return positive ? bit : notOf(bit, loc);
    };

    // These have to be split off before the test for an enable below, because the name $dffsre
    // ends in e as well.
    if (type == "$sr" || type == "$dffsr" || type == "$dffsre" ||
        type == "$dlatchsr") {
      if (failed(buildSetReset(cell, reg, width)))
        return failure();
      continue;
    }
    bool latch = type == "$dlatch" || type == "$adlatch";
    FailureOr<Value> d = input(cell, "D", width);
    if (failed(d))
      return failure();

    // Enable: $dffe, $adffe, $sdffe, $sdffce, $aldffe and the latches.
    Value enable;
    if (latch || type.ends_with("e")) {
      auto en = input(cell, "EN", 1);
      auto pol = polarity("EN_POLARITY");
      if (failed(en) || failed(pol))
        return failure();
      enable = active(*en, *pol);
    }
    // Clock.
    Value clock;
    bool clockEdge = true;
    if (!latch) {
      auto clk = input(cell, "CLK", 1);
      auto pol = polarity("CLK_POLARITY");
      if (failed(clk) || failed(pol))
        return failure();
      clock = *clk;
      clockEdge = *pol;
    }
    // Asynchronous reset or load, synchronous reset.
    Value asyncControl, asyncValue, syncReset, syncValue;
    // The raw control signal and its polarity are kept apart: the polarity picks the edge in the
    // sensitivity list and also decides if the level is inverted in the condition. An active-low
    // reset thus gives negedge and a test for 0.
    bool asyncEdge = true;
    if (type == "$adff" || type == "$adffe" || type == "$adlatch") {
      auto rst = input(cell, "ARST", 1);
      auto pol = polarity("ARST_POLARITY");
      auto value = param(cell, "ARST_VALUE");
      if (failed(rst) || failed(pol) || failed(value))
        return failure();
      asyncControl = *rst;
      asyncEdge = *pol;
      // The reset value is brought to the register's width, with zeros above a short constant,
      // because the assignment needs both sides equally wide.
      value->bits.resize(width, bit0);
      asyncValue = valueOf(value->bits, loc);
    } else if (type == "$aldff" || type == "$aldffe") {
      auto load = input(cell, "ALOAD", 1);
      auto pol = polarity("ALOAD_POLARITY");
      auto ad = input(cell, "AD", width);
      if (failed(load) || failed(pol) || failed(ad))
        return failure();
      asyncControl = *load;
      asyncEdge = *pol;
      asyncValue = *ad;
    } else if (type == "$sdff" || type == "$sdffe" || type == "$sdffce") {
      auto rst = input(cell, "SRST", 1);
      auto pol = polarity("SRST_POLARITY");
      auto value = param(cell, "SRST_VALUE");
      if (failed(rst) || failed(pol) || failed(value))
        return failure();
      syncReset = active(*rst, *pol);
      value->bits.resize(width, bit0);
      syncValue = valueOf(value->bits, loc);
    }

    // Latches use blocking assignments and flip-flops nonblocking ones, so that registers on the
    // same edge all read the values from before it.
    auto assign = [&](Value value) {
      if (latch)
        sv::BPAssignOp::create(builder, loc, reg, value);
      else
        sv::PAssignOp::create(builder, loc, reg, value);
    };
    // The body of the block without the asynchronous part.
    auto clocked = [&]() {
      auto load = [&]() {
        if (enable)
          sv::IfOp::create(builder, loc, enable, [&]() { assign(*d); });
        else
          assign(*d);
      };
      if (!syncReset)
        return load();
      if (type == "$sdffce") {
        // The reset only acts when the register is enabled.
        sv::IfOp::create(builder, loc, enable, [&]() {
          sv::IfOp::create(
              builder, loc, syncReset, [&]() { assign(syncValue); },
              [&]() { assign(*d); });
        });
        return;
      }
      // Here the reset comes before the enable, so it also acts while the register is disabled.
      sv::IfOp::create(
          builder, loc, syncReset, [&]() { assign(syncValue); }, load);
    };

    if (latch) {
      // always @* with the latch's hold on the path where it is closed.
      sv::AlwaysOp::create(builder, loc, {}, {}, [&]() {
        if (asyncControl)
          sv::IfOp::create(
              builder, loc, active(asyncControl, asyncEdge),
              [&]() { assign(asyncValue); }, clocked);
        else
          clocked();
      });
      continue;
    }
    if (asyncControl) {
      SmallVector<sv::EventControl> events{edge(clockEdge), edge(asyncEdge)};
      // The block runs on the clock's edge and on the edge where the control becomes active. The
      // control's level is tested first, so a clock edge during the reset does not load D.
      sv::AlwaysOp::create(builder, loc, events,
                           ValueRange{clock, asyncControl}, [&]() {
                             sv::IfOp::create(
                                 builder, loc, active(asyncControl, asyncEdge),
                                 [&]() { assign(asyncValue); }, clocked);
                           });
      continue;
    }
    sv::AlwaysFFOp::create(builder, loc, edge(clockEdge), clock, clocked);
  }
  return success();
}

LogicalResult ModuleImporter::finishMemories() {
  auto edge = [](bool positive) {
    return positive ? sv::EventControl::AtPosEdge : sv::EventControl::AtNegEdge;
  };
  // The element (or its bits) a write port writes.
  auto writeBits = [&](MemoryWrite &write, Location loc) {
    return memoryIndex(*write.memory, valueOf(write.address, loc), loc);
  };

  // Each write port's enables and data, made before the blocks.
  struct PreparedWrite {
    Value index, inside, data;
    /// Runs of bits with one enable bit: low bit, width, enable, the data
    /// bits and the bit offset constant.
    SmallVector<std::tuple<unsigned, unsigned, Value, Value, Value>> runs;
  };
  // Same length and order as the list of writes, so one index serves both. All values are made
  // here because the blocks below must contain nothing that the value cache could hand to other
  // readers.
  std::vector<PreparedWrite> prepared;
  for (MemoryWrite &write : writes) {
    PreparedWrite p;
    std::tie(p.index, p.inside) = writeBits(write, write.loc);
    p.data = valueOf(write.data, write.loc);
    // A write with byte enables repeats each enable net eight times. For 32 bits this gives four
    // runs, which start at 0, 8, 16 and 24. Runs whose enable is constant 0 are dropped.
    for (unsigned i = 0; i < write.enable.size();) {
      unsigned end = i + 1;
      while (end < write.enable.size() && write.enable[end] == write.enable[i])
        ++end;
      if (write.enable[i] != bit0) {
        // Written when enabled and, for an address that may lie outside
        // the memory, inside it; the enable first, so that a disabled port
        // writes nothing whatever its address.
        Value condition;
        if (write.enable[i] != bit1)
          condition =
              valueOf(ArrayRef<Bit>(write.enable).slice(i, 1), write.loc);
        if (p.inside)
          condition = condition ? comb::AndOp::create(builder, write.loc,
                                                      condition, p.inside)
                                      .getResult()
                                : p.inside;
        p.runs.push_back(std::make_tuple(
            i, end - i, condition, extract(p.data, i, end - i, write.loc),
            constant(APInt(32, uint64_t(i)), write.loc)));
      }
      i = end;
    }
    prepared.push_back(std::move(p));
  }

  // Writes on one clock edge share a block, in port order, so that a later
  // port wins as in Yosys's model.
  std::vector<bool> done(writes.size(), false);
  for (size_t w = 0; w < writes.size(); ++w) {
    if (done[w])
      continue;
    Value clock = valueOf(writes[w].clock, writes[w].loc);
    bool posedge = writes[w].posedge;
    SmallVector<size_t> group;
    // Ports are compared by the net of their clock and by their edge. Taking them in ascending
    // order keeps the port order within the block, and of several nonblocking assignments to a
    // word the last one takes effect.
    for (size_t v = w; v < writes.size(); ++v)
      if (!done[v] && writes[v].clock == writes[w].clock &&
          writes[v].posedge == posedge) {
        group.push_back(v);
        done[v] = true;
      }
    sv::AlwaysFFOp::create(builder, writes[w].loc, edge(posedge), clock, [&]() {
      for (size_t v : group) {
        MemoryWrite &write = writes[v];
        PreparedWrite &p = prepared[v];
        Location loc = write.loc;
        Value element = sv::ArrayIndexInOutOp::create(
            builder, loc, write.memory->reg, p.index);
        for (auto [low, width, condition, data, offset] : p.runs) {
          auto store = [&, width = width, data = data, offset = offset]() {
            // A run over the whole word is assigned to the element directly; a shorter one needs a
            // part select at its bit offset.
            if (width == write.memory->width) {
              sv::PAssignOp::create(builder, loc, element, data);
              return;
            }
            Value part = sv::IndexedPartSelectInOutOp::create(
                builder, loc, element, offset, width);
            sv::PAssignOp::create(builder, loc, part, data);
          };
          if (condition)
            sv::IfOp::create(builder, loc, condition, store);
          else
            store();
        }
      }
    });
  }

  // Synchronous reads: the register takes the word (or what a transparent
  // write port writes into it in the same cycle) when enabled.
  for (SyncRead &read : syncReads) {
    Location loc(read.loc);
    Value address = valueOf(read.address, loc);
    Value word = memoryRead(*read.memory, address, loc);
    // The word read from the array is the one from before the clock edge, as the writes are
    // nonblocking. For a transparent port the new data is put over it, later ports over earlier
    // ones, in agreement with the order of the writes.
    for (unsigned w : read.transparent) {
      MemoryWrite &write = writes[w];
      // Only a write on the same edge of the same clock happens in the same cycle, so others are
      // passed over.
      if (write.clock != read.clock || write.posedge != read.posedge)
        continue;
      Value same = comb::ICmpOp::create(
          builder, loc, comb::ICmpPredicate::eq,
          extend(address, std::max(read.address.size(), write.address.size()),
                 false, loc),
          extend(valueOf(write.address, loc),
                 std::max(read.address.size(), write.address.size()), false,
                 loc));
      // The mask has a one where the port writes this word in this cycle. With EN = 8'h0F and
      // equal addresses, the low four bits come from the write data and the high four from the
      // stored word; with different addresses the mask is 0 and the stored word passes.
      Value mask = comb::AndOp::create(builder, loc, valueOf(write.enable, loc),
                                       replicate(same, read.width, loc));
      Value data = valueOf(write.data, loc);
      word = comb::OrOp::create(
          builder, loc, comb::AndOp::create(builder, loc, data, mask),
          comb::AndOp::create(builder, loc, word, notOf(mask, loc)));
    }
    Value clock = valueOf(read.clock, loc);
    Value enable = valueOf(read.enable, loc);
    // A reset tied to constant 0 can never act, so its branch and its edge are left out.
    bool hasSrst = read.srst.front() != bit0;
    bool hasArst = read.arst.front() != bit0;
    Value srst = hasSrst ? valueOf(read.srst, loc) : Value();
    Value srstValue = valueOf(read.srstValue, loc);
    auto load = [&]() {
      auto take = [&]() {
        bool always = read.enable.front() == bit1;
        if (always)
          sv::PAssignOp::create(builder, loc, read.reg, word);
        else
          sv::IfOp::create(builder, loc, enable, [&]() {
            sv::PAssignOp::create(builder, loc, read.reg, word);
          });
      };
      if (!hasSrst)
        return take();
      auto reset = [&]() {
        sv::PAssignOp::create(builder, loc, read.reg, srstValue);
      };
      if (read.ceOverSrst)
        sv::IfOp::create(builder, loc, enable, [&]() {
          // The reset is nested in the enable here, while in the other case the enable is nested
          // in the branch without reset.
          sv::IfOp::create(builder, loc, srst, reset, [&]() {
            sv::PAssignOp::create(builder, loc, read.reg, word);
          });
        });
      else
        sv::IfOp::create(builder, loc, srst, reset, take);
    };
    // The cell has no polarity for this reset, so it is taken as active high, both for its edge
    // and for its level.
    if (hasArst) {
      Value arst = valueOf(read.arst, loc);
      Value arstValue = valueOf(read.arstValue, loc);
      SmallVector<sv::EventControl> events{edge(read.posedge),
                                           sv::EventControl::AtPosEdge};
      sv::AlwaysOp::create(
          builder, loc, events, ValueRange{clock, arst}, [&]() {
            sv::IfOp::create(
                builder, loc, arst,
                [&]() {
                  sv::PAssignOp::create(builder, loc, read.reg, arstValue);
                },
                load);
          });
      continue;
    }
    sv::AlwaysFFOp::create(builder, loc, edge(read.posedge), clock, load);
  }

  // Initial contents, in one initial block per memory.
  std::map<Memory *, SmallVector<MemoryInit *>> initsByMemory;
  // The map is ordered by pointers, whose order may change from run to run. This list keeps the
  // order in which the memories first appear, so that the output is the same each time.
  SmallVector<Memory *> memoryOrder;
  for (MemoryInit &init : inits) {
    auto &list = initsByMemory[init.memory];
    if (list.empty())
      memoryOrder.push_back(init.memory);
    list.push_back(&init);
  }
  for (Memory *memory : memoryOrder) {
    auto &list = initsByMemory[memory];
    unsigned indexWidth = hw::getArrayIndexWidth(memory->size);
    // The values first, outside the block.
    SmallVector<std::pair<Value, Value>> stores;
    SmallVector<MemoryInit *> kept;
    for (MemoryInit *init : list) {
      // Addresses are counted from the memory's first word here, and words outside the memory are
      // dropped.
      int64_t index = init->address - memory->offset;
      if (index < 0 || index >= memory->size)
        continue;
      stores.push_back({constant(APInt(indexWidth, uint64_t(index)), init->loc),
                        valueOf(init->data, init->loc)});
      kept.push_back(init);
    }
    if (stores.empty())
      continue;
    // The partly written words' pieces: offset and bits, by word and bit.
    std::map<std::pair<MemoryInit *, unsigned>, std::pair<Value, Value>> pieces;
    // The pieces are made before the block for the same reason as the words. They are found again
    // by the word and the number of their first bit, so the loop in the block must divide the
    // enable bits into runs in the same way.
    for (auto [init, store] : llvm::zip(kept, stores)) {
      if (init->enable.empty())
        continue;
      for (unsigned i = 0; i < init->enable.size(); ++i) {
        if (init->enable[i] != bit1)
          continue;
        unsigned end = i;
        while (end < init->enable.size() && init->enable[end] == bit1)
          ++end;
        pieces[{init, i}] = {constant(APInt(32, uint64_t(i)), init->loc),
                             extract(store.second, i, end - i, init->loc)};
        // The bit at end is not enabled or does not exist, so the step of the loop may pass over
        // it.
        i = end;
      }
    }
    sv::InitialOp::create(builder, list.front()->loc, [&]() {
      for (auto [init, store] : llvm::zip(kept, stores)) {
        Value element = sv::ArrayIndexInOutOp::create(builder, init->loc,
                                                      memory->reg, store.first);
        // Words are stored with blocking assignments in the order of the list, so where two cells
        // initialize the same word the later one stays.
        if (init->enable.empty() ||
            llvm::all_of(init->enable, [](Bit bit) { return bit == bit1; })) {
          sv::BPAssignOp::create(builder, init->loc, element, store.second);
          continue;
        }
        for (unsigned i = 0; i < init->enable.size(); ++i) {
          if (init->enable[i] != bit1)
            continue;
          unsigned end = i;
          while (end < init->enable.size() && init->enable[end] == bit1)
            ++end;
          Value part = sv::IndexedPartSelectInOutOp::create(
              builder, init->loc, element, pieces[{init, i}].first, end - i);
          sv::BPAssignOp::create(builder, init->loc, part,
                                 pieces[{init, i}].second);
          i = end;
        }
      }
    });
  }
  return success();
}

//===----------------------------------------------------------------------===//
// Modules
//===----------------------------------------------------------------------===//

LogicalResult ModuleImporter::run() {
  Block *body = module.getBodyBlock();
  auto output = cast<hw::OutputOp>(body->getTerminator());
  // The insertion point stays in front of the terminator throughout, and whatever moves it
  // restores it. New operations are thus added in the order they are made.
  builder.setInsertionPoint(output);
  memoryObjects = object.getObject("memories");

  // Ports: inputs and inouts read their block arguments.
  const json::Object *ports = object.getObject("ports");
  hw::ModulePortInfo portList = module.getPortList();
  SmallVector<ArrayRef<Bit>> outputBits;
  std::vector<SmallVector<Bit>> portBits;
  // The signature was made from the same list of keys, so portBits and the module's port list have
  // the same order and can be walked together. A port without bits was refused there already.
  for (const KeyPos &key : design.order->keys({"modules", name, "ports"})) {
    auto bits = parseBits(ports->getObject(key.key)->get("bits"),
                          design.jsonLoc(key.offset), "port '" + key.key + "'");
    if (failed(bits))
      return failure();
    portBits.push_back(std::move(*bits));
    portNames.insert(key.key);
    usedNames.insert(key.key);
  }
  for (auto [port, bits] : llvm::zip(portList, portBits)) {
    if (port.isOutput()) {
      // Outputs give no values; they are remembered only so that a register with the same bits can
      // take the port's name.
      portByBits.try_emplace(std::vector<Bit>(bits.begin(), bits.end()),
                             port.getName());
      continue;
    }
    // Readers of an inout port get one read of its value, while the block argument itself is kept
    // for instances that share the port and for the drives at the end.
    Value arg = body->getArgument(port.argNum);
    if (port.isInOut())
      arg = sv::ReadInOutOp::create(
          builder, port.loc ? Location(port.loc) : module.getLoc(), arg);
    if (port.isInOut())
      inoutPortByBits.try_emplace(std::vector<Bit>(bits.begin(), bits.end()),
                                  body->getArgument(port.argNum));
    for (auto [i, bit] : llvm::enumerate(bits)) {
      if (bit < 0)
        continue;
      // The first port to name a net is kept as its source if two ports share it.
      portSources.try_emplace(bit, Source{arg, unsigned(i)});
      if (port.isInOut())
        inoutBits.insert(bit);
    }
  }

  // The nets come first, since they need only the port names, and the cells need the ports' bits
  // to find inputs that are driven again.
  if (failed(collectNets()) || failed(collectCells()))
    return failure();
  // Cells that an earlier one needed are built by then and are passed over.
  for (unsigned i = 0; i < cells.size(); ++i)
    if (cells[i].state == Cell::Unbuilt && failed(ensureBuilt(i)))
      return failure();

  // Public nets no cell output gave a name to: a wire of their bits.
  for (auto &[netName, bits] : publicNets) {
    // Covers the second and further names of the same bits, nets that join several outputs, and
    // nets that are undriven. The wire has no readers in the module; it keeps the name visible.
    if (usedNames.contains(netName))
      continue;
    usedNames.insert(netName);
    Value value = valueOf(bits, module.getLoc());
    auto wire = sv::WireOp::create(builder, module.getLoc(), value.getType(),
                                   builder.getStringAttr(netName));
    sv::AssignOp::create(builder, module.getLoc(), wire, value);
  }

  // Inout ports that cells drive (tristate buffers: a multiplexer with a
  // high-impedance input): a continuous assignment of each run of bits that
  // one cell output drives in order, onto the whole port or its part.
  for (auto [port, bits] : llvm::zip(portList, portBits)) {
    if (!port.isInOut())
      continue;
    Value target = body->getArgument(port.argNum);
    Location loc = port.loc ? Location(port.loc) : module.getLoc();
    // A run goes on as long as the drives are consecutive bits of one value. Two 4-bit buffers on
    // the halves of an 8-bit port give two assignments, to bits 0 to 3 and 4 to 7; undriven bits
    // get none.
    for (size_t i = 0; i < bits.size();) {
      auto it = bits[i] >= 0 ? inoutDrives.find(bits[i]) : inoutDrives.end();
      if (it == inoutDrives.end()) {
        ++i;
        continue;
      }
      Source first = it->second;
      size_t end = i + 1;
      while (end < bits.size() && bits[end] >= 0) {
        auto next = inoutDrives.find(bits[end]);
        if (next == inoutDrives.end() || next->second.value != first.value ||
            next->second.bit != first.bit + (end - i))
          break;
        ++end;
      }
      Value value = extract(first.value, first.bit, end - i, loc);
      Value dest = target;
      if (end - i != bits.size())
        dest = sv::IndexedPartSelectInOutOp::create(
            builder, loc, target, constant(APInt(32, uint64_t(i)), loc),
            end - i);
      sv::AssignOp::create(builder, loc, dest, value);
      i = end;
    }
  }

  SmallVector<Value> results;
  for (auto [port, bits] : llvm::zip(portList, portBits))
    if (port.isOutput())
      results.push_back(
          valueOf(bits, port.loc ? Location(port.loc) : module.getLoc()));
  if (failed(finishRegisters()) || failed(finishMemories()))
    return failure();
  // The terminator is changed and not replaced, because constants are inserted in front of it
  // until the last block is finished.
  output->setOperands(results);
  return success();
}

OwningOpRef<ModuleOp> DesignImporter::run() {
  StringRef text = buffer->getBuffer();
  auto parsed = json::parse(text);
  if (!parsed) {
    std::string message = llvm::toString(parsed.takeError());
    // llvm::json says where: "[3:14, byte=40]".
    Location loc = jsonStart();
    unsigned line = 0, column = 0;
    StringRef rest = message;
    // For "[3:14, byte=40]: text" the splits give 3, 14 and the rest, and what follows the closing
    // bracket is the message. The str() at the end makes a copy first, which is needed because the
    // rest points into the string being assigned.
    if (rest.consume_front("[")) {
      auto [lineText, after] = rest.split(':');
      auto [columnText, tail] = after.split(',');
      if (!lineText.getAsInteger(10, line) &&
          !columnText.getAsInteger(10, column))
        loc = FileLineColLoc::get(fileName, line, column);
      message = tail.split(']').second.ltrim(": ").str();
    }
    mlir::emitError(loc) << "not a JSON file: " << message;
    return nullptr;
  }
  // From here on the tree stays in this member, and all object pointers taken below refer to it.
  root = std::move(*parsed);
  const json::Object *rootObject = root.getAsObject();
  const json::Object *modules =
      rootObject ? rootObject->getObject("modules") : nullptr;
  if (!modules) {
    mlir::emitError(jsonStart())
        << "not a Yosys JSON netlist: no object \"modules\" at the top level";
    return nullptr;
  }
  // Made only now, as the scan of the keys does not check the syntax.
  order.emplace(text);

  OpBuilder builder(context);
  OwningOpRef<ModuleOp> design = ModuleOp::create(jsonStart());
  builder.setInsertionPointToEnd(design->getBody());
  ArrayRef<KeyPos> moduleKeys = order->keys({"modules"});
  if (moduleKeys.empty()) {
    mlir::emitError(jsonStart()) << "the netlist holds no module";
    return nullptr;
  }

  // Signatures.
  SmallVector<std::pair<hw::HWModuleOp, const KeyPos *>> bodies;
  for (const KeyPos &key : moduleKeys) {
    Location keyLoc = jsonLoc(key.offset);
    const json::Object *object = modules->getObject(key.key);
    if (!object) {
      mlir::emitError(keyLoc) << "module '" << key.key << "' is no object";
      return nullptr;
    }
    moduleObjects[key.key] = object;
    const json::Object *attributes = object->getObject("attributes");
    Location loc = srcLoc(attributes, keyLoc);
    const json::Object *ports = object->getObject("ports");
    if (!ports) {
      mlir::emitError(keyLoc) << "module '" << key.key << "' has no ports";
      return nullptr;
    }
    hw::ModulePortInfo portList;
    size_t inputs = 0, outputs = 0;
    for (const KeyPos &portKey : order->keys({"modules", key.key, "ports"})) {
      Location portLoc = jsonLoc(portKey.offset);
      const json::Object *port = ports->getObject(portKey.key);
      auto direction = port ? port->getString("direction") : std::nullopt;
      const json::Array *bits = port ? port->getArray("bits") : nullptr;
      if (!direction || !bits) {
        mlir::emitError(portLoc) << "port '" << portKey.key << "' of module '"
                                 << key.key << "' needs a direction and bits";
        return nullptr;
      }
      hw::PortInfo info;
      info.name = builder.getStringAttr(portKey.key);
      info.type = builder.getIntegerType(bits->size());
      if (*direction == "input")
        info.dir = hw::PortDirection::Input;
      else if (*direction == "output")
        info.dir = hw::PortDirection::Output;
      else if (*direction == "inout")
        info.dir = hw::PortDirection::InOut;
      else {
        mlir::emitError(portLoc)
            << "port '" << portKey.key << "' has direction '" << *direction
            << "', neither input, output nor inout";
        return nullptr;
      }
      // Outputs are numbered on their own. Inputs and inouts share one count, which is the number
      // of their block argument and is used as such in ModuleImporter::run.
      info.argNum = info.isOutput() ? outputs++ : inputs++;
      // The port's net carries its source position.
      const json::Object *netnames = object->getObject("netnames");
      // Yosys lists a port's net under the port's own name. If it has no source position, the
      // position of the port in the netlist is used.
      const json::Object *net =
          netnames ? netnames->getObject(portKey.key) : nullptr;
      info.loc = srcLoc(net ? net->getObject("attributes") : nullptr, portLoc);
      portList.push_back(info);
    }

    // The parameters a module was elaborated with.
    SmallVector<Attribute> parameters;
    if (const json::Object *values =
            object->getObject("parameter_default_values")) {
      // Sorted because the entries of the object have the order of a hash table, which must not
      // show in the output.
      SmallVector<std::string> names;
      for (const auto &entry : *values)
        names.push_back(entry.first.str());
      llvm::sort(names);
      for (const std::string &paramName : names) {
        Param value = Param::from(*values->get(paramName));
        Attribute attr;
        Type type;
        if (value.isString) {
          attr = builder.getStringAttr(value.text);
          type = NoneType::get(context);
        } else {
          // A parameter with an x or z bit cannot be written as an integer attribute and is left
          // out.
          if (value.bits.empty() || llvm::any_of(value.bits, [](Bit bit) {
                return bit == bitX || bit == bitZ;
              }))
            continue;
          APInt bits(value.bits.size(), 0);
          for (auto [i, bit] : llvm::enumerate(value.bits))
            if (bit == bit1)
              bits.setBit(i);
          type = builder.getIntegerType(bits.getBitWidth());
          attr = builder.getIntegerAttr(type, bits);
        }
        parameters.push_back(hw::ParamDeclAttr::get(
            builder.getStringAttr(paramName), type, attr));
      }
    }

    // A module Yosys only knows the interface of.
    bool blackbox = attributes && attributes->get("blackbox") &&
                    Param::from(*attributes->get("blackbox")).isTrue();
    // Such a module is declared as external and gets no body. Its JSON object stays registered, so
    // the directions of its instances' ports are still found.
    if (blackbox) {
      moduleOps[key.key] = hw::HWModuleExternOp::create(
          builder, loc, builder.getStringAttr(key.key), portList, key.key,
          builder.getArrayAttr(parameters));
      continue;
    }
    auto module =
        hw::HWModuleOp::create(builder, loc, builder.getStringAttr(key.key),
                               portList, builder.getArrayAttr(parameters));
    moduleOps[key.key] = module;
    bodies.push_back({module, &key});
  }

  // Bodies.
  for (auto [module, key] : bodies) {
    // Each module gets a fresh importer, so nets, caches and used names of one module do not reach
    // another. On failure the design made so far is destroyed with the owning reference.
    ModuleImporter importer(*this, module, *moduleObjects[key->key], key->key);
    if (failed(importer.run()))
      return nullptr;
  }
  return design;
}

OwningOpRef<ModuleOp>
trelvo::yosys::importYosysJSON(const llvm::SourceMgr &sourceMgr,
                               MLIRContext *context) {
  // The dialects have to be loaded before the first operation or type of theirs is created in this
  // context.
  context->loadDialect<hw::HWDialect, sv::SVDialect, comb::CombDialect>();
  return DesignImporter(sourceMgr, context).run();
}
