/*
 * Checks how text is escaped for a mail link and how a support mail reaches the outbox. Each test
 * points the persistent data path at a temporary folder, which is removed before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/test/EngineTest.h"
#include "foundation/Utility.h"
#include "savedata/UtilityServices.h"
#include "services/MailOutbox.h"

namespace {

class SupportMailTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("sg-mail-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    eng::Application::SetPersistentDataPath(dir_.string());
  }
  void TearDown() override {
    EngineTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(SupportMailTest, TextsAreEscapedAsDataSoTheyCannotAddMailFields) {
  EXPECT_EQ(Utility::EscapeUriData("a&cc=x#y ?=/~._-"), "a%26cc%3Dx%23y%20%3F%3D%2F~._-");
  // The character takes three bytes in UTF-8, and each byte becomes one escape.
  EXPECT_EQ(Utility::EscapeUriData("問"), "%E5%95%8F");
}

TEST_F(SupportMailTest, MailGoesToTheOutboxWithOneSubjectAndOneBody) {
  Utility::MailToSupportWhenLoadingFailed("CODE&bcc=evil@example.com", false, "broken #1");
  ASSERT_EQ(MailOutbox::instance().opened().size(), 1u);
  const std::string& link = MailOutbox::instance().opened().front();
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(link.rfind("mailto:support@scalegrove.example?subject=", 0), 0u) << link;
  EXPECT_EQ(link.find("&bcc="), std::string::npos);
  EXPECT_EQ(link.find('#'), std::string::npos);
  // The flag is written as "False", and %0D%0A is the line break before the message.
  EXPECT_NE(link.find("CODE%26bcc%3Devil%40example.com%20%2F%20False%0D%0Abroken%20%231"), std::string::npos) << link;
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(MailOutbox::folder())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u);
}

}  // namespace
