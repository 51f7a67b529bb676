/*
 * Drives the static EventSender calls and checks what each leaves behind: a tagged Info line in
 * the log, a JSON line in the analytics client's file, the attempt count and the flag for an open
 * start. A start opens the flag and a failure or completion closes it. A failure or restart raises
 * the count, and a completion sets it back to 1. Each test builds its own engine and expects
 * counting to begin at 1 with no start open. Level naming is checked by a separate parameterized
 * suite that needs no engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/AttemptsCounter.h"
#include "game/analytics/EventSender.h"
#include "host/platform/AnalyticsClient.h"
#include "support/TestEngine.h"

namespace {

using AnalyticsInitializer::AttemptsCounter;
using AnalyticsInitializer::Events::EventSender;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kTag = "<color=#2AEC3A>Analytics:</color> ";

// A fresh engine; reads back the sender's log lines and the events the client wrote.
class EventSenderTest : public ::testing::Test {
 protected:
  std::vector<std::string> Reports() const {
    std::vector<std::string> reports;
    for (const host::LogEntry& entry : fixture.log.Entries()) {
      if (entry.level == host::LogLevel::Info && entry.text.starts_with(kTag)) reports.push_back(entry.text);
    }
    return reports;
  }
  // Rereads the file from its beginning on each call, so the result holds the events written so
  // far, in file order. A file that cannot be opened gives an empty list, not a failure.
  std::vector<std::string> Events() {
    std::ifstream in(fixture.engine.Service<host::AnalyticsClient>().EventsFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  test::TestEngine fixture;
};

TEST_F(EventSenderTest, TheFirstStartOfLevelOneIsLoggedAndSentAsLevel001) {
  EventSender::SendLevelStartedEvent(1, "");
  EXPECT_THAT(Reports(), ElementsAre("<color=#2AEC3A>Analytics:</color> Sending Level001 STARTED. Attempts count:1."));
  EXPECT_THAT(Events(), ElementsAre(R"({"status":"start","name":"Level001"})"));
  EXPECT_TRUE(EventSender::LevelStartedEventSended());
}

TEST_F(EventSenderTest, AStartAfterAFailureIsTheSecondAttempt) {
  EventSender::SendLevelStartedEvent(3, "");
  // The failure logs attempt 1 and raises the count only afterwards, so the next start logs 2.
  EventSender::SendLevelFailedEvent(3, "");
  EXPECT_FALSE(EventSender::LevelStartedEventSended());
  EventSender::SendLevelStartedEvent(3, "");
  EXPECT_THAT(Reports(), ElementsAre("<color=#2AEC3A>Analytics:</color> Sending Level003 STARTED. Attempts count:1.",
                                     "<color=#2AEC3A>Analytics:</color> Sending Level003 FAILED. Attempts count:1.",
                                     "<color=#2AEC3A>Analytics:</color> Sending Level003 STARTED. Attempts count:2."));
  EXPECT_THAT(Events(), ElementsAre(R"({"status":"start","name":"Level003"})", R"({"status":"fail","name":"Level003"})",
                                    R"({"status":"start","name":"Level003"})"));
  EXPECT_EQ(AttemptsCounter::AttemptsCount(), 2);
}

TEST_F(EventSenderTest, ASecondStartWhileOneIsOpenDoesNothing) {
  EventSender::SendLevelStartedEvent(1, "");
  // Drops the first start's line, so the check below sees only what the second call adds. The
  // events file is not cleared and still holds Level001.
  fixture.log.Clear();
  EventSender::SendLevelStartedEvent(2, "");
  EXPECT_THAT(fixture.log.Entries(), IsEmpty());
  EXPECT_THAT(Events(), ElementsAre(R"({"status":"start","name":"Level001"})"));
}

TEST_F(EventSenderTest, ARestartIsCountedAndLoggedButOnlyTheCompletionIsSent) {
  EventSender::SendLevelStartedEvent(7, "");
  // A restart raises the count before logging, unlike a failure: 1 becomes 2 and its line already
  // says 2.
  EventSender::SendLevelRestartedEvent(7, "");
  EXPECT_TRUE(EventSender::LevelStartedEventSended()) << "the start stays open";
  EventSender::SendLevelCompletedEvent(7, "");
  EXPECT_THAT(Reports(), ElementsAre("<color=#2AEC3A>Analytics:</color> Sending Level007 STARTED. Attempts count:1.",
                                     "<color=#2AEC3A>Analytics:</color> Sending Level007 RESTARTED. Attempts count:2.",
                                     "<color=#2AEC3A>Analytics:</color> Sending Level007 COMPLETED. Attempts count:2."));
  EXPECT_THAT(Events(),
              ElementsAre(R"({"status":"start","name":"Level007"})", R"({"status":"complete","name":"Level007"})"));
  // The completion logs the count it ends with, 2, and then puts it back to 1.
  EXPECT_EQ(AttemptsCounter::AttemptsCount(), 1);
  EXPECT_FALSE(EventSender::LevelStartedEventSended());
}

TEST_F(EventSenderTest, AnEndIsSentWithoutAStartAndANamedLevelKeepsItsName) {
  // No start is open, yet the failure is logged and sent as attempt 1; it raises the count, so the
  // completion after it logs 2.
  EventSender::SendLevelFailedEvent(4, "Boss Arena");
  EventSender::SendLevelCompletedEvent(4, "Boss Arena");
  EXPECT_THAT(Reports(), ElementsAre("<color=#2AEC3A>Analytics:</color> Sending Boss Arena FAILED. Attempts count:1.",
                                     "<color=#2AEC3A>Analytics:</color> Sending Boss Arena COMPLETED. Attempts count:2."));
  EXPECT_THAT(Events(), ElementsAre(R"({"status":"fail","name":"Boss Arena"})",
                                    R"({"status":"complete","name":"Boss Arena"})"));
}

TEST_F(EventSenderTest, TheAttemptCountStopsAtItsLargestValue) {
  // One more than INT_MAX would overflow a signed int, which is undefined behaviour, so the
  // counter has to hold at 2147483647.
  AttemptsCounter::SetAttemptsCount(INT_MAX);
  EventSender::SendLevelRestartedEvent(1, "");
  EXPECT_EQ(AttemptsCounter::AttemptsCount(), INT_MAX);
  EXPECT_THAT(Reports(),
              ElementsAre("<color=#2AEC3A>Analytics:</color> Sending Level001 RESTARTED. Attempts count:2147483647."));
}

struct NameCase {
  std::string_view name;
  int levelNumber;
  const char* expected;
};

class LevelNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(LevelNameTest, TheNameOrTheZeroPaddedLevelNumber) {
  EXPECT_EQ(EventSender::GetLevelName(GetParam().name, GetParam().levelNumber), GetParam().expected);
}

// The padding counts digits without the sign: -7 gives Level-007, not Level-07. 1234 is wider than
// three digits and stays whole. INT_MIN has no positive int counterpart, so a plain negation on
// the way to its digits would overflow.
INSTANTIATE_TEST_SUITE_P(Names, LevelNameTest,
                         ::testing::Values(NameCase{"", 1, "Level001"}, NameCase{{}, 12, "Level012"},
                                           NameCase{"", 1234, "Level1234"}, NameCase{"", 0, "Level000"},
                                           NameCase{"", -7, "Level-007"}, NameCase{"", INT_MIN, "Level-2147483648"},
                                           NameCase{"Tutorial", 5, "Tutorial"}));

}  // namespace
