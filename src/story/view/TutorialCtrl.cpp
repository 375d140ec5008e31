/*
 * Fills a tutorial page from the master data row whose id is read from the page object's own name.
 * Initialize parses the name, looks up the row and writes title, explanation and decorations into
 * the page's child nodes. Text nodes for which the row has no entry are disabled.
 */
#include "story/view/TutorialCtrl.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "foundation/LstringExtension.h"
#include "masterdata/Tutorial.h"
#include "savedata/LanguageData.h"

namespace {

constexpr size_t kNameLength = 12;  // "Tutorial_000"

// The id in a page name of the form Tutorial_001; nothing for any other name.
bool ParseId(const std::string& name, int& id) {
  // Only the first 12 characters count, so a suffix is ignored: "Tutorial_007_copy" is cut to
  // "Tutorial_007" and gives 7.
  const std::string head = name.substr(0, kNameLength);
  const size_t underscore = head.find('_');
  if (underscore == std::string::npos) return false;
  const char* first = head.data() + underscore + 1;
  const char* last = head.data() + head.size();
  const auto [end, error] = std::from_chars(first, last, id);
  // The whole rest after the underscore has to be a number; "Tutorial_01a" fails because parsing
  // stops at the "a".
  return error == std::errc() && end == last && first != last;
}

}  // namespace

void TutorialCtrl::Initialize() {
  int id = 0;
  if (!ParseId(gameObject()->name(), id)) {
    eng::Log::Error("TutorialCtrl: the page name must look like Tutorial_001: " + gameObject()->name());
    // A failed parse may already have stored a number (1 for "Tutorial_01a"), so the id is reset.
    id = 0;
  }
  const MasterData::Tutorial* row = MasterData::Tutorial::Select(static_cast<MasterEnum::Tutorial>(id));
  // An unknown id shows the None row; if that is missing too, the page keeps its template content.
  if (row == nullptr) row = MasterData::Tutorial::Select(MasterEnum::Tutorial::None);
  if (row == nullptr) return;
  if (auto* title = Layout::Require<eng::Text>(transform(), "Title")) title->text(row->title().current);
  // Lines beyond the fifth are dropped, since the loop below runs over the page's nodes.
  const std::vector<std::string> lines = LstringExtension::Split(row->explain(), '\n');
  for (int i = 0; i < kExplainLines; ++i) {
    auto* line = Layout::Require<eng::Text>(transform(), "Explain/L" + std::to_string(i + 1));
    if (line == nullptr) continue;
    const bool exists = static_cast<size_t>(i) < lines.size();
    line->enabled(exists);
    line->text(exists ? lines[static_cast<size_t>(i)] : std::string());
  }
  const auto language = LanguageData::current();
  const bool japanese = language && language->language == Language::JP;
  const std::vector<std::string>& decos = japanese ? row->decoTextsJP() : row->decoTextsEN();
  eng::Transform* decoRoot = Layout::Find(transform(), "Decos");
  if (decoRoot == nullptr) return;
  // Entry i belongs to child i; a child without a text component still uses up its index.
  for (int i = 0; i < decoRoot->childCount(); ++i) {
    auto* text = decoRoot->GetChild(i)->gameObject()->GetComponent<eng::Text>();
    if (text == nullptr) continue;
    const bool exists = static_cast<size_t>(i) < decos.size();
    text->enabled(exists);
    if (exists) text->text(decos[static_cast<size_t>(i)]);
  }
}
