// Every text id that the game code names must have a text in both shipped languages, or the
// player sees an empty label.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/TextID.h"

namespace {

struct NamedID {
  const char* name;
  Localize::TextID id;
};

#define TEXT_COVERAGE_ENTRY(name) NamedID{#name, Localize::TextID::name},
constexpr NamedID kAllIDs[] = {LOCALIZE_TEXT_IDS(TEXT_COVERAGE_ENTRY)};
#undef TEXT_COVERAGE_ENTRY

// The ids named as LTX::Name or TextID::Name anywhere under src/.
std::set<std::string> IDsNamedByCode() {
  std::set<std::string> known;
  for (const NamedID& e : kAllIDs) known.insert(e.name);
  const std::regex reference(R"(\b(?:LTX|TextID)::([A-Za-z0-9_]+))");
  std::set<std::string> named;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SCALEGROVE_SOURCE_DIR "/src")) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator it(source.begin(), source.end(), reference), end; it != end; ++it) {
      if (known.contains((*it)[1].str())) named.insert((*it)[1].str());
    }
  }
  return named;
}

class TextCoverageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetConsole(false);
    eng::AssetStore::instance().SetRoot(SCALEGROVE_SOURCE_DIR "/assets");
  }
  void TearDown() override { eng::ResetProcessStatics(); }
};

TEST_F(TextCoverageTest, EveryIDTheCodeNamesHasATextInBothLanguages) {
  const std::set<std::string> named = IDsNamedByCode();
  ASSERT_TRUE(named.contains("Common_MoneyFormat")) << "the source scan found nothing";
  for (Language language : {Language::JP, Language::EN}) {
    eng::LogCapture log;
    LocalizeTextHelper::Load(language);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0) << LocalizeTextHelper::MakeLoadPath(language);
    for (const NamedID& e : kAllIDs) {
      if (!named.contains(e.name)) continue;
      EXPECT_FALSE(LocalizeTextHelper::Get(e.id).empty())
          << e.name << " has no text in " << LocalizeTextHelper::MakeLoadPath(language);
    }
  }
}

}  // namespace
