/*
 * Judges each log line as it comes: an error that contains no allowed text fails the running test
 * at once. At the test's end each required text must have come at least once. All this is kept in
 * one global that is emptied as a test starts, so an expectation holds for a single test.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"

namespace pt {
namespace {

struct Watch {
  std::vector<std::string> lines;
  std::vector<std::string> allowed;
  std::vector<std::string> required;
} watch;

void Record(LogLevel level, std::string_view line) {
  watch.lines.emplace_back(line);
  if (level != LogLevel::Error) return;
  const auto matches = [&](const std::string& text) { return line.find(text) != std::string_view::npos; };
  if (std::ranges::none_of(watch.allowed, matches)) ADD_FAILURE() << "Unexpected error line: " << line;
}

class Listener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { watch = {}; }
  void OnTestEnd(const testing::TestInfo&) override {
    // For tests that run without a Runtime.
    ProcessStates::DropAll();
    // Checked after the states are dropped, so a line logged while they go still counts.
    for (const std::string& text : watch.required) {
      EXPECT_GT(LogWatch::Count(text), 0) << "The expected error never came: " << text;
    }
  }
};

}  // namespace

void LogWatch::Install() {
  Log::SetSink(Record);
  // The list of listeners takes ownership, hence the release.
  testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<Listener>().release());
}

void LogWatch::ExpectError(std::string text) {
  // Copied here, because the next line moves the text away.
  watch.required.push_back(text);
  AllowError(std::move(text));
}

void LogWatch::AllowError(std::string text) { watch.allowed.push_back(std::move(text)); }

int LogWatch::Count(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(
      watch.lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace pt
