//===- AssertTest.cpp - KORVEL_ASSERT in either configuration ------------===//
#include "support/Assert.h"
#include "gtest/gtest.h"

namespace {

// Checks that KORVEL_ASSERT evaluates its condition once and aborts when it fails if assertions
// are enabled, and does not evaluate it at all otherwise.
TEST(KorvelAssert, HoldingConditionPasses) {
  int evaluated = 0;
  KORVEL_ASSERT(++evaluated == 1, "holds");
#if KORVEL_ENABLE_ASSERTIONS
  EXPECT_EQ(evaluated, 1);
#else
  EXPECT_EQ(evaluated, 0);
#endif
}

#if KORVEL_ENABLE_ASSERTIONS
TEST(KorvelAssertDeathTest, FailingConditionAborts) {
  // The expected text is a regular expression, hence the escaped parentheses.
  EXPECT_DEATH(KORVEL_ASSERT(sizeof(int) == 0, "ints have a size"),
               "Korvel assertion `sizeof\\(int\\) == 0' failed: ints have a "
               "size");
}
#else
TEST(KorvelAssert, FailingConditionIsNotChecked) {
  int evaluated = 0;
  KORVEL_ASSERT(++evaluated == 0, "not checked in this build");
  EXPECT_EQ(evaluated, 0);
}
#endif

} // namespace
