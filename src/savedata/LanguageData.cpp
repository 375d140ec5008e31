/*
 * Sets and checks the display language, while GameDataManager owns the record and its file.
 * Initialize picks a language for a new record, and OnLoad corrects a read one.
 */
#include "savedata/LanguageData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "savedata/GameDataManager.h"
#include "savedata/LoadedRange.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kLanguageDataFormat{F("language", &LanguageData::language)};
}  // namespace

SAVE_RECORD_FORMAT(LanguageData, kLanguageDataFormat)

std::shared_ptr<LanguageData> LanguageData::current() {
  return GameDataManager::languageData();
}

void LanguageData::Save() {
  // Without a save store nothing is written.
  if (GameDataManager* store = GameDataManager::instance()) store->SaveLanguage();
}

void LanguageData::Initialize() {
  eng::Log::Info("LanguageData.Initialize");
  // Any system language other than Japanese starts in English.
  language = eng::Application::systemLanguage() == eng::SystemLanguage::Japanese ? ::Language::JP : ::Language::EN;
}

void LanguageData::OnLoad() {
  eng::Log::Info("LanguageData.OnLoad");
  // A language beyond the two would blank every text.
  LoadedRange range;
  range.HoldEnum("the language", language, ::Language::JP, ::Language::EN);
  range.Report("The language file");
}
