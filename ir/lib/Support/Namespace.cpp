//===- Namespace.cpp - fresh name generation ------------------------------===//
//
// Fresh names are made by appending "_" and a decimal number to the requested
// base. Each base keeps its own counter, so repeated requests resume where the
// last one stopped instead of probing the taken numbers again. The candidate
// is built in a stack buffer and only its numeric tail is rewritten between
// attempts, so a request allocates nothing but the entry of the new name.
//
//===----------------------------------------------------------------------===//

#include "SVTransforms/ir/Support/Namespace.h"

#include "llvm/ADT/SmallString.h"

using namespace mlir;
using namespace trelvo;

/// Appends `value` in decimal, without sign or leading zeros, to `buffer`.
static void appendDecimal(llvm::SmallVectorImpl<char> &buffer, uint64_t value) {
  char digits[20];
  unsigned count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value);
  while (count)
    buffer.push_back(digits[--count]);
}

void Namespace::add(ModuleOp module) {
  constexpr llvm::StringLiteral symNameAttr = "sym_name";
  for (Operation &op : module.getBodyRegion().front()) {
    Attribute attr;
    if (std::optional<Attribute> inherent = op.getInherentAttr(symNameAttr))
      attr = *inherent;
    if (!attr)
      attr = op.getDiscardableAttr(symNameAttr);
    if (auto name = llvm::dyn_cast_if_present<StringAttr>(attr))
      record(name.getValue());
  }
}

llvm::StringRef Namespace::newName(const llvm::Twine &name) {
  llvm::SmallString<64> buffer;
  llvm::StringRef text = name.isSingleStringRef() ? name.getSingleStringRef()
                                                  : name.toStringRef(buffer);

  // A name nobody holds yet is handed out unchanged.
  auto [entry, inserted] = suffixCounters.try_emplace(text, 0);
  if (inserted)
    return entry->getKey();

  // The name is taken: it becomes the base of the candidates. No entry is
  // inserted until a free candidate is found, so `counter` stays valid.
  if (text.data() != buffer.data())
    buffer.assign(text.begin(), text.end());
  uint64_t &counter = entry->second;
  buffer.push_back('_');
  size_t stemLength = buffer.size();
  do {
    buffer.resize(stemLength);
    appendDecimal(buffer, counter++);
  } while (suffixCounters.contains(buffer));

  return suffixCounters.try_emplace(buffer, 0).first->getKey();
}
