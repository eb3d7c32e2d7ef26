//===- LoweringOptions.cpp - emission options -------------------------------===//
