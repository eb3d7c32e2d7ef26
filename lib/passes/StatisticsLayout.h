//===- StatisticsLayout.h - llvm::Statistic as LLVM was built ---*- C++ -*-===//
//
// The build includes this header ahead of everything else in the sources
// of passes with statistics. llvm/ADT/Statistic.h chooses the layout of
// llvm::Statistic from the NDEBUG of the code including it, while
// mlir::Pass::Statistic is constructed inside libMLIR with the layout of
// LLVM's own build. A pass compiled with the other layout, such as a Debug
// build against LLVM built without assertions as distributions ship it,
// gives libMLIR statistics it leaves half constructed, and a host that turns
// on LLVM's statistics then crashes. Here the first inclusion of Statistic.h
// sees the NDEBUG that LLVM was built with (SVT_LLVM_STATISTICS: LLVM counts
// statistics), whatever NDEBUG the passes are built with; their own
// assertions are not affected.
//
//===----------------------------------------------------------------------===//

#ifndef SVTRANSFORMS_LIB_PASSES_STATISTICSLAYOUT_H
#define SVTRANSFORMS_LIB_PASSES_STATISTICSLAYOUT_H

// What Statistic.h includes, under the build's own NDEBUG.
#include "llvm/Config/llvm-config.h"
#include "llvm/Support/Compiler.h"
#include <atomic>
#include <memory>
#include <vector>

#if !LLVM_FORCE_ENABLE_STATS
#if SVT_LLVM_STATISTICS && defined(NDEBUG)
#undef NDEBUG
#include "llvm/ADT/Statistic.h"
#define NDEBUG
#elif !SVT_LLVM_STATISTICS && !defined(NDEBUG)
#define NDEBUG
#include "llvm/ADT/Statistic.h"
#undef NDEBUG
#endif
#endif

#endif // SVTRANSFORMS_LIB_PASSES_STATISTICSLAYOUT_H
