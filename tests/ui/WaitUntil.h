#pragma once

#include <gtest/gtest.h>

#include <QTest>

// Runs the event loop until `condition` holds, for at most `ms`
// milliseconds, and fails the test, returning from the function, when it
// never does. Qt's own QTRY_ macros tell a timeout to QTest's log alone,
// which a GoogleTest run never reads: a test waiting with them passes
// whether or not what it waits for comes.
#define ASSERT_WAIT_UNTIL(condition, ms)                                           \
  ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, (ms))) \
      << "waited " << (ms) << " ms for " #condition
