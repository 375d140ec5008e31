#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace {

// Switching the diagnostic log off hides the info lines only; verbose shows them again.
TEST(LogTest, TheSwitchHidesInfoLinesAndVerboseShowsThem) {
  eng::Log::SetConsole(false);
  eng::LogCapture log;
  const auto hidden = [&](eng::LogLevel level) {
    eng::Log::Write(level, {}, "line");
    return log.entries().back().suppressed;
  };
  EXPECT_FALSE(hidden(eng::LogLevel::Info));
  eng::Log::SetEnabled(false);
  EXPECT_TRUE(hidden(eng::LogLevel::Info));
  EXPECT_FALSE(hidden(eng::LogLevel::Warning));
  EXPECT_FALSE(hidden(eng::LogLevel::Error));
  eng::Log::SetVerbose(true);
  EXPECT_FALSE(hidden(eng::LogLevel::Info));
  eng::ResetProcessStatics();
}

}  // namespace
