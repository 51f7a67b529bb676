/*
 * Checks that each progression event ends up as one line of JSON in a file in the data folder and
 * also in the log. The tests send events through the client of a test engine and compare the
 * file's bytes with what is expected. They also cover a file left over from an earlier run, names
 * that need escaping, and a folder that cannot be made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "host/platform/AnalyticsClient.h"
#include "support/TestEngine.h"

namespace {

using host::ProgressionStatus;
using ::testing::HasSubstr;

class AnalyticsClientTest : public ::testing::Test {
 protected:
  // Reads in binary so that line ends arrive exactly as written. A file that does not exist gives
  // an empty text.
  std::string EventsText() const {
    std::ifstream in(client.EventsFile(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Stands in for an earlier run by putting text in the file before the client sends anything. It
  // replaces what was there.
  void WriteEventsText(const std::string& text) {
    std::filesystem::create_directories(client.EventsFile().parent_path());
    std::ofstream(client.EventsFile(), std::ios::binary) << text;
  }

  // Must come before the client, which is a reference obtained from this fixture's engine.
  test::TestEngine fixture;
  host::AnalyticsClient& client = fixture.engine.Service<host::AnalyticsClient>();
};

TEST_F(AnalyticsClientTest, EachEventIsAppendedAsAJsonLineInTheDataFolderAndLogged) {
  client.SendProgressionEvent(ProgressionStatus::Start, "Level002");
  client.SendProgressionEvent(ProgressionStatus::Fail, "Level002");
  client.SendProgressionEvent(ProgressionStatus::Complete, "Level002");
  EXPECT_EQ(client.EventsFile(), fixture.dataFolder.Path() / "analytics" / "events.jsonl");
  // The whole text is compared, so the order of the keys and the absence of spaces are part of the
  // format.
  EXPECT_EQ(EventsText(),
            "{\"status\":\"start\",\"name\":\"Level002\"}\n{\"status\":\"fail\",\"name\":\"Level002\"}\n"
            "{\"status\":\"complete\",\"name\":\"Level002\"}\n");
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Info,
                                   R"(Analytics progression event: {"status":"fail","name":"Level002"})"));
}

TEST_F(AnalyticsClientTest, EventsOfAnEarlierRunAreKeptAndALineItLeftUnfinishedIsEnded) {
  // The second line stops in the middle, as after a run that ended while writing. The client has
  // to add a line end first, or its own event would join the fragment and both would be
  // unreadable.
  WriteEventsText("{\"status\":\"start\",\"name\":\"Level001\"}\n{\"status\":\"comp");
  client.SendProgressionEvent(ProgressionStatus::Start, "Level001");
  EXPECT_EQ(EventsText(),
            "{\"status\":\"start\",\"name\":\"Level001\"}\n{\"status\":\"comp\n"
            "{\"status\":\"start\",\"name\":\"Level001\"}\n");
}

TEST_F(AnalyticsClientTest, ANameThatIsNotPlainTextStillGivesOneValidJsonLine) {
  client.SendProgressionEvent(ProgressionStatus::Start, "Boss \"Arena\"\n\xff");
  const std::string text = EventsText();
  // The line break inside the name must be escaped, leaving the one at the end of the file as the
  // first to be found.
  ASSERT_EQ(text.find('\n'), text.size() - 1) << text;
  // The byte 0xFF cannot occur in UTF-8. It comes back as the replacement character U+FFFD, whose
  // three bytes are EF BF BD, while quotes and line break survive.
  EXPECT_EQ(nlohmann::json::parse(text).at("name"), "Boss \"Arena\"\n\xEF\xBF\xBD");
}

TEST_F(AnalyticsClientTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
  // A plain file with the folder's name keeps the folder from being created, without depending on
  // access rights.
  std::ofstream(fixture.dataFolder.Path() / "analytics") << "a file where the folder should be";
  EXPECT_NO_THROW(client.SendProgressionEvent(ProgressionStatus::Complete, "Level003"));
  // Stops here if nothing was logged as an error, before the last entry is read. That entry must
  // be the failure, and the event itself must still be in the log.
  ASSERT_EQ(fixture.log.Count(host::LogLevel::Error), 1);
  EXPECT_THAT(fixture.log.Entries().back().text, HasSubstr("Analytics event not written to"));
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Info,
                                   R"(Analytics progression event: {"status":"complete","name":"Level003"})"));
}

}  // namespace
