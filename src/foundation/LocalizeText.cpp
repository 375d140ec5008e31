#include "foundation/LocalizeText.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "foundation/TextID.h"

namespace {
const std::unordered_map<std::string_view, int32_t>& IndexByName() {
#define LOCALIZE_TEXT_ID_ENTRY(name) {#name, static_cast<int32_t>(Localize::TextID::name)},
  static const std::unordered_map<std::string_view, int32_t> map = {LOCALIZE_TEXT_IDS(LOCALIZE_TEXT_ID_ENTRY)};
#undef LOCALIZE_TEXT_ID_ENTRY
  return map;
}
}  // namespace

std::shared_ptr<LocalizeText> LocalizeText::Load(const std::string& path) {
  auto doc = eng::AssetStore::instance().ReadJson(path);
  if (!doc) return nullptr;
  const std::string file = path + ".json";
  auto texts = doc->is_object() ? doc->find("_texts") : doc->end();
  if (!doc->is_object() || texts == doc->end() || !(texts->is_object() || texts->is_array())) {
    eng::Log::Warning("Text table refused: " + file + ": _texts is not an object or an array");
    return nullptr;
  }
  auto table = std::make_shared<LocalizeText>();
  if (texts->is_array()) {
    for (const auto& t : *texts) table->_texts.push_back(t.is_string() ? t.get<std::string>() : std::string());
    return table;
  }
  table->_texts.resize(static_cast<size_t>(Localize::kTextIDCount));
  for (auto it = texts->begin(); it != texts->end(); ++it) {
    auto id = IndexByName().find(it.key());
    if (id == IndexByName().end()) {
      eng::Log::Warning("Text table " + file + " names an unknown text id: " + it.key());
      continue;
    }
    if (!it->is_string()) {
      eng::Log::Warning("Text table " + file + ": the text of " + it.key() + " is not a text");
      continue;
    }
    table->_texts[static_cast<size_t>(id->second)] = it->get<std::string>();
  }
  return table;
}

const std::string& LocalizeText::Get(int32_t index) const {
  static const std::string kEmpty;
  if (index < 0 || static_cast<size_t>(index) >= _texts.size()) return kEmpty;
  return _texts[static_cast<size_t>(index)];
}
