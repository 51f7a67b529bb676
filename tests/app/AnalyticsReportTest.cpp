#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/AnalyticsReport.h"
#include "app/AppRunner.h"

namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;

// Two tries of the first level, one of the second, and the kinds of damage a file can take: a
// torn last write, a line of another kind, a status no client writes, a name that is no string.
constexpr const char* kEvents = R"({"status":"start","name":"Level001"}
{"status":"fail","name":"Level001"}
{"status":"start","name":"Level001"}
{"status":"complete","name":"Level001"}
not json at all
{"status":"start","name":"Level002"}
[1, 2, 3]
{"status":"pause","name":"Level002"}
{"status":"complete","name":7}

{"status":"complete","name":"Level002"}
{"status":"start","na)";

TEST(AnalyticsReportTest, CountsEachLevelsEventsAndSkipsEveryDamagedLine) {
  std::istringstream lines(kEvents);
  const EventsSummary summary = SummarizeEvents(lines);
  EXPECT_THAT(summary.levels, ElementsAre(FieldsAre("Level001", 2, 1, 1, 1), FieldsAre("Level002", 1, 1, 0, 0)));
  EXPECT_EQ(summary.damagedLines, 5);
}

TEST(AnalyticsReportTest, TheCommandPrintsTheTableAndCountsTheDamageWithoutFailing) {
  app_test::AppRunner app;
  app_test::WriteFile(app.Folder() / "data" / "analytics" / "events.jsonl", kEvents);
  const auto result = app.Run({"--analytics-report", "--data-dir", (app.Folder() / "data").string()});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out,
            "level        starts  completions  failures  restarts  completion rate\n"
            "Level001          2            1         1         1            50.0%\n"
            "Level002          1            1         0         0           100.0%\n"
            "5 damaged lines skipped.\n");
}

TEST(AnalyticsReportTest, AMissingEventsFileIsAnErrorNamingIt) {
  app_test::AppRunner app;
  const auto result = app.Run({"--analytics-report", "--data-dir", (app.Folder() / "empty").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, HasSubstr("no analytics events can be read from " +
                                    (app.Folder() / "empty" / "analytics" / "events.jsonl").string()));
}

}  // namespace
