// Every text id that the game code names must have a text in both shipped languages, or the
// player sees an empty label.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/TextID.h"

namespace {

// Pairs an id with its spelling, so the names found in source text can be matched with the enum
// values.
struct NamedID {
  const char* name;
  Localize::TextID id;
};

// `#name` turns the identifier into a string, and the trailing comma separates the array entries.
#define TEXT_COVERAGE_ENTRY(name) NamedID{#name, Localize::TextID::name},
// Built from the same list macro as the ids, so a new id joins the check by itself.
constexpr NamedID kAllIDs[] = {LOCALIZE_TEXT_IDS(TEXT_COVERAGE_ENTRY)};
#undef TEXT_COVERAGE_ENTRY

bool IsNameChar(char c) {
  // The cast matters: isalnum is undefined for negative values, which bytes of UTF-8 text can give
  // where char is signed.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The ids named as LTX::Name or TextID::Name anywhere under src/.
std::set<std::string> IDsNamedByCode() {
  std::set<std::string> known;
  for (const NamedID& e : kAllIDs) known.insert(e.name);
  std::set<std::string> named;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SCALEGROVE_SOURCE_DIR "/src")) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::string_view scope : {"LTX::", "TextID::"}) {
      for (size_t at = source.find(scope); at != std::string::npos; at = source.find(scope, at + 1)) {
        // Skips a scope that is only the tail of a longer name, such as "MyTextID::".
        if (at > 0 && IsNameChar(source[at - 1])) continue;
        size_t end = at + scope.size();
        while (end < source.size() && IsNameChar(source[end])) ++end;
        std::string id = source.substr(at + scope.size(), end - at - scope.size());
        // Other members reached through the same scope are not in the id list and are dropped
        // here.
        if (known.contains(id)) named.insert(std::move(id));
      }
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
  // An empty scan would let the loops below pass without checking anything.
  ASSERT_TRUE(named.contains("Common_MoneyFormat")) << "the source scan found nothing";
  for (Language language : {Language::JP, Language::EN}) {
    // Created anew for each language, so the warnings counted belong to that load.
    eng::LogCapture log;
    LocalizeTextHelper::Load(language);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0) << LocalizeTextHelper::MakeLoadPath(language);
    for (const NamedID& e : kAllIDs) {
      // Ids that no source file names may lack a text.
      if (!named.contains(e.name)) continue;
      EXPECT_FALSE(LocalizeTextHelper::Get(e.id).empty())
          << e.name << " has no text in " << LocalizeTextHelper::MakeLoadPath(language);
    }
  }
}

}  // namespace
