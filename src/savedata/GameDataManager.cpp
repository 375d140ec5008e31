/*
 * Keeps the game, history, language and PvP match records and moves them between memory and disk.
 * Saving serializes, encrypts and then writes; loading runs the same chain backwards and falls
 * back to the shadow copy. At start-up CoLoadGameData runs LoadGameDataStep, which sweeps leftover
 * temporary files and then reads or creates the game, history and match records in that order,
 * stopping at the first failure. The language record stays outside that sequence: it is loaded on
 * first use, and an unreadable file does not stop the game.
 */
#include "savedata/GameDataManager.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/codec/MsgPackDocument.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/TypeName.h"
#include "masterdata/MasterDataExtension.h"
#include "masterdata/TreasureLotTable.h"
#include "savedata/Crypto.h"
#include "savedata/LoadFailureReport.h"
#include "savedata/PlayerTreasureKeeper.h"
#include "savedata/SaveFile.h"
#include "services/FileLayer.h"

namespace {

// The master data's language step reads the saved language record.
class SavedLanguage final : public MasterData::MasterDataExtension::LanguageSource {
 public:
  // Gives no value, rather than a default language, when there is no language record, so the
  // caller can tell the two apart.
  std::optional<Language> savedLanguage() const override {
    const auto language = LanguageData::current();
    return language ? std::optional<Language>(language->language) : std::nullopt;
  }
};

// The load steps report a failure by throwing; the step runner turns it into the step's code.
std::vector<uint8_t> ReadOrThrow(const FileLayer& fs, const std::string& path) {
  auto read = fs.ReadAll(path);
  if (!read) throw std::runtime_error(read.error);
  return std::move(*read.value);
}

// The file a load step reads: its code's first digit numbers it.
std::string StepFile(std::string_view errorMessage) {
  // The prefixes must match the codes passed to AddRecordSteps in LoadGameDataStep. For example
  // "load2-1" gives the history file and "load4-3" the match file, while "load1" and anything
  // unknown fall through to the game file.
  if (errorMessage.starts_with("load2")) return GameDataManager::historySavePath();
  if (errorMessage.starts_with("load4")) return GameDataManager::pvpMatchSavePath();
  return GameDataManager::savePath();
}

}  // namespace

std::shared_ptr<GameData> GameDataManager::gameData() {
  // Null has two causes here: no store exists yet, or the store holds no game record.
  return instance() ? instance()->_gameData : nullptr;
}
std::shared_ptr<MapHistoryData> GameDataManager::mapHistoryData() {
  return instance() ? instance()->_mapHistoryData : nullptr;
}
std::shared_ptr<PvPMatchData> GameDataManager::pvpMatchData() {
  return instance() ? instance()->_pvpMatchData : nullptr;
}

std::shared_ptr<LanguageData> GameDataManager::languageData() {
  GameDataManager* store = instance();
  if (!store) return nullptr;
  // LoadLanguage swallows read errors, so a null record after it means there was no file or it
  // could not be read. Either way a new record is made, in memory only; nothing is written here.
  if (!store->_languageData) {
    store->LoadLanguage();
    if (!store->_languageData) {
      auto made = std::make_shared<LanguageData>();
      // Runs before the store holds the record, unlike the new records of the load steps.
      // Initialize must not call languageData() itself, since that would find nothing held and
      // start over.
      made->Initialize();
      store->_languageData = made;
    }
  }
  return store->_languageData;
}

std::string GameDataManager::saveFolder() {
  return eng::Application::persistentDataPath() + "/";
}
std::string GameDataManager::savePath() {
  return saveFolder() + "Daza.sd";
}
std::string GameDataManager::historySavePath() {
  return saveFolder() + "Caxus.sd";
}
std::string GameDataManager::languageSavePath() {
  return saveFolder() + "Kiccho.sd";
}
std::string GameDataManager::pvpMatchSavePath() {
  return saveFolder() + "Indrus.sd";
}
std::vector<std::string> GameDataManager::saveDataPathes() {
  // RemoveLeftoverTemporaries derives its sweep from this list, so a further save file has to be
  // added here to be covered. The backup file is not in it and is added there separately.
  return {savePath(), historySavePath(), languageSavePath(), pvpMatchSavePath()};
}
std::string GameDataManager::zipDataPath() {
  return saveFolder() + "backup.sd";
}
std::string GameDataManager::MakeShadowPath(const std::string& path) {
  return SaveFile::MakeShadowPath(path);
}

bool GameDataManager::ZipExsistingData() {
  return ZipExsistingData(zipDataPath(), true);
}
bool GameDataManager::ZipExsistingData(const std::string& outputPath, bool encrypt) {
  return BackupContainer::ZipExsistingData(saveFolder(), outputPath, encrypt);
}
bool GameDataManager::UnzipExistingData(std::span<const uint8_t> bytes, UnzipExistingDataRequest& request) {
  return BackupContainer::UnzipExistingData(bytes, request, saveFolder());
}
bool GameDataManager::ExtractUnzippedDataToStorage(const UnzipExistingDataRequest& request) {
  return BackupContainer::ExtractUnzippedDataToStorage(request, saveFolder());
}

// Everything up to SaveFile::Write happens in memory, so an earlier failure leaves the files on
// disk untouched. Each failure is thrown to the single catch below, which turns it into a log
// entry, a handler call and false.
template <class T>
bool GameDataManager::Save(const std::shared_ptr<T>& record, const std::string& path) {
  try {
    // A none would be written as nil and read back as a new game.
    if (!record) throw std::invalid_argument("there is no record to save");
    // The writer gets the same limits that Load gives to the decoder, so both sides work to one
    // set of bounds.
    SaveWriter w(savefmt::kLimits);
    savefmt::Value<std::shared_ptr<T>>::Write(w, record);
    const std::vector<uint8_t> document = w.Take();
    const auto encrypted = Crypto::Encrypt(document);
    if (!encrypted) throw std::runtime_error("the record could not be encrypted");
    // Measured after encryption because those are the bytes that reach the disk. A file of exactly
    // MaxFileSize still passes.
    if (encrypted->size() > FileLayer::MaxFileSize) throw std::length_error("the record is too large to load again");
    if (const auto written = SaveFile::Write(path, *encrypted); !written) throw std::runtime_error(written.error);
    // Whole kilobytes, rounded down: 1536 bytes are logged as 1KB and 1000 bytes as 0KB.
    eng::Log::Info("<color=cyan>Save:" + path + " (" + std::to_string(encrypted->size() / 1024) + "KB)</color>");
    return true;
  } catch (const std::exception& e) {
    eng::Log::Error("Save failed: " + path + "\n" + eng::sys::ExceptionText(e));
    // With no handler installed the failure is only logged. The call sits inside the catch block,
    // so an exception thrown by the handler would leave Save instead of becoming false.
    if (SaveFailureHandler* handler = SaveFailureHandler::slot().current())
      handler->OnSaveFailed(saveFolder(), e.what());
    return false;
  }
}

// Undoes Save's steps in reverse order. A document whose root is nil gives a null pointer rather
// than an error, which the load steps treat as having no record.
template <class T>
std::shared_ptr<T> GameDataManager::Load(std::span<const uint8_t> bytes) {
  const auto plain = Crypto::Decrypt(bytes);
  if (!plain) throw std::runtime_error("the save file could not be decrypted");
  const auto doc = eng::codec::MsgPackDocument::Decode(*plain, savefmt::kLimits);
  return savefmt::Value<std::shared_ptr<T>>::Read(doc.root());
}

template <class T>
void GameDataManager::LoadSaveData(const std::string& path, std::shared_ptr<T>& out) {
  // Cleared first, so that a failed read leaves no record behind instead of the one from an
  // earlier load.
  out = nullptr;
  const FileLayer& fs = *FileLayer::slot().current();
  const std::string shadow = MakeShadowPath(path);
  std::shared_ptr<T> record;
  if (fs.Exists(path)) {
    try {
      record = Load<T>(ReadOrThrow(fs, path));
      eng::Log::Info("<b>Load:" + path + "</b>");
    } catch (const std::exception& e) {
      // A damaged file with a readable shadow loads the shadow; with none, the failure stands.
      if (!fs.Exists(shadow)) throw;
      // Kept because a plain rethrow inside the inner catch would throw the shadow's error. When
      // both copies fail, the caller gets the main file's error.
      const std::exception_ptr mainError = std::current_exception();
      try {
        record = Load<T>(ReadOrThrow(fs, shadow));
      } catch (const std::exception&) {
        std::rethrow_exception(mainError);
      }
      // Reached only once the shadow has been read; if both copies fail, the main file is not
      // marked.
      SaveFile::MarkMainDamaged(path);
      eng::Log::Warning("<b>Load from shadow path:" + path + "</b> (the file could not be read: " + e.what() + ")");
    }
  } else if (fs.Exists(shadow)) {
    // The shadow stays until a new main file is on disk (the next save removes it).
    record = Load<T>(ReadOrThrow(fs, shadow));
    eng::Log::Info("<b>Load from shadow path:" + path + "</b>");
  }
  // Held before its OnLoad runs, so the load steps already find it as the current record.
  out = record;
  // Outside the try above, so an error in OnLoad does not lead to the shadow being tried. It
  // reaches the caller with `out` already set.
  if (record) record->OnLoad();
}

// The templates are defined in this source file, so other sources can link only against the types
// listed here. A new record type needs its own Save, Load and LoadSaveData lines.
template bool GameDataManager::Save(const std::shared_ptr<GameData>&, const std::string&);
template bool GameDataManager::Save(const std::shared_ptr<MapHistoryData>&, const std::string&);
template bool GameDataManager::Save(const std::shared_ptr<LanguageData>&, const std::string&);
template bool GameDataManager::Save(const std::shared_ptr<PvPMatchData>&, const std::string&);
template std::shared_ptr<GameData> GameDataManager::Load(std::span<const uint8_t>);
template std::shared_ptr<MapHistoryData> GameDataManager::Load(std::span<const uint8_t>);
template std::shared_ptr<LanguageData> GameDataManager::Load(std::span<const uint8_t>);
template std::shared_ptr<PvPMatchData> GameDataManager::Load(std::span<const uint8_t>);
template void GameDataManager::LoadSaveData(const std::string&, std::shared_ptr<GameData>&);
template void GameDataManager::LoadSaveData(const std::string&, std::shared_ptr<MapHistoryData>&);
template void GameDataManager::LoadSaveData(const std::string&, std::shared_ptr<LanguageData>&);
template void GameDataManager::LoadSaveData(const std::string&, std::shared_ptr<PvPMatchData>&);

void GameDataManager::OnCreated() {
  // The base call comes first so that this object is the instance before the sources below, which
  // can lead back to the store, are installed.
  SingletoneBehaviour::OnCreated();
  // Static because the slot is given its address, which must stay valid after this method returns.
  static SavedLanguage savedLanguage;
  MasterData::MasterDataExtension::LanguageSource::slot().Install(&savedLanguage);
  MasterData::TreasureLotTable::Keeper::slot().Install(&PlayerTreasureKeeper::instance());
}

bool GameDataManager::SaveGameData() {
  return Save(GameData::current(), savePath());
}

bool GameDataManager::SaveHistory() {
  eng::Log::Info("SaveHistory");
  return Save(_mapHistoryData, historySavePath());
}

bool GameDataManager::SaveLanguage() {
  eng::Log::Info("SaveLanguage");
  // Goes through languageData(), so a save before any read first loads or makes the record.
  // SaveHistory and SavePvPMatch use what is held and fail when that is null.
  return Save(languageData(), languageSavePath());
}

bool GameDataManager::SavePvPMatch() {
  eng::Log::Info("SavePvPMatch");
  return Save(_pvpMatchData, pvpMatchSavePath());
}

void GameDataManager::LoadGameData() {
  eng::Log::Info("LoadGameData");
  LoadSaveData(savePath(), _gameData);
}

void GameDataManager::LoadHistory() {
  eng::Log::Info("LoadHistory");
  LoadSaveData(historySavePath(), _mapHistoryData);
}

void GameDataManager::LoadLanguage() {
  eng::Log::Info("LoadLanguage");
  try {
    LoadSaveData(languageSavePath(), _languageData);
  } catch (const std::exception& e) {
    // The language alone is not worth stopping the game for: start with a new choice.
    eng::Log::Warning("The language file could not be read; a new language record is used.\n" +
                      eng::sys::ExceptionText(e));
    // Needed even though LoadSaveData clears its target: when OnLoad throws, the record has
    // already been stored and would otherwise stay in use half set up.
    _languageData = nullptr;
  }
}

void GameDataManager::LoadPvPMatch() {
  eng::Log::Info("LoadPvPMatch");
  LoadSaveData(pvpMatchSavePath(), _pvpMatchData);
}

namespace {
using LoadStep = std::pair<std::string, std::function<void()>>;

// A record's three load steps, numbered `code`-1 to -3: read its file, make a new record when there
// was none, then hold the new record and set it up. The store holds it first, so its set-up reads it
// as current.
template <class T>
void AddRecordSteps(std::vector<LoadStep>& steps, const std::string& code, std::function<void()> read,
                    std::shared_ptr<T>& held, std::shared_ptr<T>& fresh) {
  // The lambdas below capture `held` and `fresh` by reference, so both must outlive the step list.
  // With a readable file `fresh` stays null and step 3 does nothing; without one, step 2 fills it
  // and step 3 installs it.
  steps.emplace_back(code + "-1", std::move(read));
  steps.emplace_back(code + "-2", [&held, &fresh] {
    if (!held) fresh = std::make_shared<T>();
  });
  steps.emplace_back(code + "-3", [&held, &fresh] {
    if (fresh) {
      held = fresh;
      fresh->Initialize();
    }
  });
}
}  // namespace

void GameDataManager::RemoveLeftoverTemporaries() {
  FileLayer& fs = *FileLayer::slot().current();
  std::vector<std::string> files = saveDataPathes();
  // Walks a second list rather than `files`, because appending to a vector while iterating over it
  // would invalidate the iterators. The result is nine paths: four files, their four shadows and
  // the backup.
  for (const std::string& path : saveDataPathes()) files.push_back(MakeShadowPath(path));
  files.push_back(zipDataPath());
  for (const std::string& file : files) {
    const std::string temp = FileLayer::TemporaryPath(file);
    if (!fs.Exists(temp)) continue;
    // A file that cannot be removed costs only a warning; the sweep goes on and loading is not
    // stopped.
    if (const auto removed = fs.Remove(temp); !removed) {
      eng::Log::Warning("A temporary file of an unfinished save stays: " + removed.error);
    }
  }
}

// Each record is completely set up before the next one is read, so the history and match steps can
// rely on the game record. An unreadable history file with no shadow returns "load2-1", a line
// break and the error text, and the match steps are not run.
std::optional<std::string> GameDataManager::LoadGameDataStep() {
  RemoveLeftoverTemporaries();
  // Declared before the step list and living as long as it does, as the steps hold references to
  // these three.
  std::shared_ptr<GameData> newGame;
  std::shared_ptr<MapHistoryData> newHistory;
  std::shared_ptr<PvPMatchData> newMatch;
  std::vector<LoadStep> steps;
  AddRecordSteps(steps, "load1", std::bind_front(&GameDataManager::LoadGameData, this), _gameData, newGame);
  AddRecordSteps(steps, "load2", std::bind_front(&GameDataManager::LoadHistory, this), _mapHistoryData, newHistory);
  AddRecordSteps(steps, "load4", std::bind_front(&GameDataManager::LoadPvPMatch, this), _pvpMatchData, newMatch);
  for (const auto& [code, step] : steps) {
    try {
      step();
    } catch (const std::exception& e) {
      // Leaves at the first failure without undoing anything: records held by then stay in the
      // store.
      return code + "\n" + eng::sys::ExceptionText(e);
    }
  }
  return std::nullopt;
}

eng::Slot<GameDataManager::SaveFailureHandler>& GameDataManager::SaveFailureHandler::slot() {
  // Created on first use, so a handler can be installed before any store exists and without
  // depending on the order of static initialization.
  static eng::Slot<SaveFailureHandler> slot;
  return slot;
}

eng::Slot<GameDataManager::LoadFailureHandler>& GameDataManager::LoadFailureHandler::slot() {
  static eng::Slot<LoadFailureHandler> slot;
  return slot;
}

eng::Routine GameDataManager::CoLoadGameData() {
  if (auto failure = LoadGameDataStep()) {
    // Logged before the handler is awaited or the application quits, so the cause is on record
    // whichever way it goes on.
    eng::Log::Write(eng::LogLevel::Error, LoadFailureReport::kLogChannel,
                    "the saved game could not be loaded from " + StepFile(*failure) + "\n" + *failure);
    if (LoadFailureHandler* handler = LoadFailureHandler::slot().current()) {
      // The handler takes its text by value and so works on its own copy. This routine resumes
      // only when the handler's routine has finished.
      co_await handler->CoLoadingFailed(*failure);
    } else {
      eng::Application::Quit();
    }
    // A failed load ends here and skips the one-frame wait of the successful path.
    co_return;
  }
  co_await eng::NextFrame();
}
