//===- RunStatistics.h - Pass statistics reported as remarks ----*- C++ -*-===//
//
// The statistics a pass declares in Passes.td are llvm::Statistic counters,
// and LLVM builds without assertions, as distributions ship them, compile
// those to no-ops: `-mlir-pass-statistics` then reports nothing. A pass with
// statistics therefore also counts into a RunStatistics, which reports the
// counts of each run as one analysis remark through MLIR's remark engine.
// The remark is named "statistics", its category is the pass argument and
// its arguments are the statistics' names with this run's counts, so that
// `svt-opt --remarks-filter=hw-cleanup` shows them. Without a remark engine
// on the context, or when the filter excludes the pass, nothing is reported.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_LIB_PASSES_RUNSTATISTICS_H
#define SVTRANSFORMS_LIB_PASSES_RUNSTATISTICS_H

#include "mlir/IR/Operation.h"
#include "mlir/IR/Remarks.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Pass/Pass.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"

#include <cstdint>
#include <initializer_list>

namespace trelvo::sv {

/// The counts of one run of a pass, one per statistic of the pass.
class RunStatistics {
public:
  /// Names the counts after the pass's statistics, in the order Passes.td
  /// declares them.
  RunStatistics(std::initializer_list<llvm::StringLiteral> names)
      : names(names) {}

  /// Adds `amount` to `statistic` and to this run's count of it.
  void add(mlir::Pass::Statistic &statistic, uint64_t amount = 1) {
    statistic += amount;
    for (auto &[counted, count] : counts)
      if (counted == &statistic) {
        count += amount;
        return;
      }
    counts.push_back({&statistic, amount});
  }

  /// Reports the counts of the run of `pass` on `op` as a remark, if remarks
  /// are enabled for the pass, and starts the next run at zero.
  void report(mlir::Pass &pass, mlir::Operation *op) {
    auto options = mlir::remark::RemarkOpts::name("statistics")
                       .category(pass.getArgument());
    if (auto symbol = op->getAttrOfType<mlir::StringAttr>(
            mlir::SymbolTable::getSymbolAttrName()))
      options = options.function(symbol.getValue());
    if (auto remark = mlir::remark::analysis(op->getLoc(), options)) {
      auto statistics = pass.getStatistics();
      assert(statistics.size() == names.size() &&
             "one name per statistic of the pass");
      for (auto [name, statistic] : llvm::zip_equal(names, statistics))
        remark << mlir::remark::detail::Remark::Arg(name, countOf(statistic));
    }
    counts.clear();
  }

private:
  /// This run's count of `statistic`.
  uint64_t countOf(const mlir::Pass::Statistic *statistic) const {
    for (auto [counted, count] : counts)
      if (counted == statistic)
        return count;
    return 0;
  }

  /// The statistics' names.
  llvm::SmallVector<llvm::StringLiteral, 5> names;
  /// This run's counts, for the statistics counted so far.
  llvm::SmallVector<std::pair<const mlir::Pass::Statistic *, uint64_t>, 5>
      counts;
};

} // namespace trelvo::sv

#endif // SVTRANSFORMS_LIB_PASSES_RUNSTATISTICS_H
