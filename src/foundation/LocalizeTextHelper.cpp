#include "foundation/LocalizeTextHelper.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace {
struct State {
  std::optional<std::string> loadedPath;
  std::shared_ptr<LocalizeText> asset;
};
eng::ProcessStatic<State>& Helper() {
  static eng::ProcessStatic<State> state;
  return state;
}
}  // namespace

std::string LocalizeTextHelper::MakeLoadPath(Language language) {
  // Language member names; any other value reads a path that does not exist.
  const char* name = language == Language::JP ? "JP" : language == Language::EN ? "EN" : "MaxNum";
  return std::string("Text/LocalizeText_") + name;
}

void LocalizeTextHelper::Load(Language language) {
  State& s = *Helper();
  s.asset.reset();
  s.loadedPath = MakeLoadPath(language);
  eng::Log::Info("LocalizedText load from: " + *s.loadedPath);
  s.asset = LocalizeText::Load(*s.loadedPath);
}

const std::string& LocalizeTextHelper::Get(Localize::TextID id) {
  static const std::string kEmpty;
  const State& s = *Helper();
  return s.asset ? s.asset->Get(static_cast<int32_t>(id)) : kEmpty;
}

const std::optional<std::string>& LocalizeTextHelper::_loadedPath() {
  return Helper()->loadedPath;
}
