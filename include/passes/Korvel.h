//===- Korvel.h - what a host registers and runs ---------------*- C++ -*-===//
//
// The library registers nothing by itself. A host that parses Korvel IR
// registers the dialects with its context; a host with a textual pass
// pipeline (an mlir-opt-like driver) also registers the passes. A host that
// only wants structural IR out builds the pipeline into its pass manager.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_PASSES_KORVEL_H
#define KORVEL_PASSES_KORVEL_H

#include "mlir/Pass/PassOptions.h"

namespace mlir {
class DialectRegistry;
class OpPassManager;
} // namespace mlir

namespace korvel {

/// The options of the pipeline "vesk-to-structural".
struct VeskToStructuralOptions
    : public mlir::PassPipelineOptions<VeskToStructuralOptions> {
  Option<bool> inferLatches{
      *this, "infer-latches",
      llvm::cl::desc("Replace signals held while their enable is low by "
                     "seq.latch"),
      llvm::cl::init(true)};
  Option<bool> explain{
      *this, "explain",
      llvm::cl::desc("Report, as remarks, what stays behavioural and why"),
      llvm::cl::init(false)};
};

/// Inserts the vesk, hw, comb and seq dialects, and the upstream dialects
/// and extensions the pipeline reads or builds: func with its inliner
/// extension (without it, call inlining refuses every call), cf, scf and
/// arith.
void registerAllDialects(mlir::DialectRegistry &registry);

/// Registers the ten passes, the pipeline's own steps and the pipeline
/// "vesk-to-structural" under their arguments. Calling it again does
/// nothing.
void registerAllPasses();

/// Appends to `pm`, which must be anchored on builtin.module (or be
/// op-agnostic and run on one), the passes that lower behavioural vesk IR to
/// structural hw, comb and seq IR. Call inlining is the only step that
/// reports errors; the pipeline fails exactly when it does.
void buildVeskToStructuralPipeline(mlir::OpPassManager &pm);

/// The same with options; the form above uses their defaults.
void buildVeskToStructuralPipeline(mlir::OpPassManager &pm,
                                   const VeskToStructuralOptions &options);

} // namespace korvel

#endif // KORVEL_PASSES_KORVEL_H
