//===- Assert.h - Korvel's own assertions ----------------------*- C++ -*-===//
//
// Korvel is compiled with NDEBUG, like the libMLIR it links against (some of
// MLIR's classes change layout without it), so assert() never fires.
// KORVEL_ASSERT checks an invariant in builds configured with
// KORVEL_ENABLE_ASSERTIONS (the sanitizer builds and the fuzz campaigns) and
// compiles to nothing elsewhere; the condition is then not evaluated.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_SUPPORT_ASSERT_H
#define KORVEL_SUPPORT_ASSERT_H

#include "llvm/Support/raw_ostream.h"
#include <cstdlib>

namespace korvel::detail {
[[noreturn]] inline void assertionFailed(const char *condition,
                                         const char *message, const char *file,
                                         unsigned line) {
  llvm::errs() << file << ":" << line << ": Korvel assertion `" << condition
               << "' failed: " << message << "\n";
  llvm::errs().flush();
  std::abort();
}
} // namespace korvel::detail

#if defined(KORVEL_ENABLE_ASSERTIONS) && KORVEL_ENABLE_ASSERTIONS
#define KORVEL_ASSERT(condition, message)                                      \
  ((condition) ? (void)0                                                       \
               : ::korvel::detail::assertionFailed(#condition, message,        \
                                                   __FILE__, __LINE__))
#else
#define KORVEL_ASSERT(condition, message) ((void)sizeof(!(condition)))
#endif

#endif // KORVEL_SUPPORT_ASSERT_H
