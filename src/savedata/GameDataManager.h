#pragma once
// The save store: lives on the system template, owns the game record and the three side records,
// knows their files in the private data folder, writes each as one encrypted file under the
// shadow-copy protocol, reads it back and runs the load step of the system set-up.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "foundation/SingletoneBehaviour.h"
#include "savedata/BackupContainer.h"
#include "savedata/GameData.h"
#include "savedata/LanguageData.h"
#include "savedata/MapHistoryData.h"
#include "savedata/PvPMatchData.h"

class GameDataManager : public SingletoneBehaviour<GameDataManager> {
  ENG_COMPONENT(GameDataManager)

 public:
  // instance(): none until the store has been created.
  static std::shared_ptr<GameData> gameData();
  static std::shared_ptr<MapHistoryData> mapHistoryData();
  static std::shared_ptr<PvPMatchData> pvpMatchData();
  // Loaded or made on first read; none while no store exists.
  static std::shared_ptr<LanguageData> languageData();

  static std::string saveFolder();
  static std::string savePath();
  static std::string historySavePath();
  static std::string languageSavePath();
  static std::string pvpMatchSavePath();
  static std::vector<std::string> saveDataPathes();
  static std::string zipDataPath();
  static std::string MakeShadowPath(const std::string& path);

  // The load step: the game record, the link history and the PvP opponents, each read or made new.
  // Gives the failure text (step code, line break, error) of the first step that fails.
  std::optional<std::string> LoadGameDataStep();
  // The system set-up's load: runs the load step and ends one frame later; or logs the file and the
  // failure and ends when the load-failure handler has.
  eng::Routine CoLoadGameData();
  // What the load does once a step failed (`errorMessage`: the step code, a line break, the error); the
  // shell installs its report. Without a handler the failed load ends the application.
  class LoadFailureHandler {
   public:
    virtual eng::Routine CoLoadingFailed(std::string errorMessage) = 0;

    static eng::Slot<LoadFailureHandler>& slot();

   protected:
    ~LoadFailureHandler() = default;
  };

  // What a save does once it could not be written (the data folder, the cause); the shell installs
  // its notice. The record stays as it is in memory either way.
  class SaveFailureHandler {
   public:
    virtual void OnSaveFailed(const std::string& folder, const std::string& cause) = 0;

    static eng::Slot<SaveFailureHandler>& slot();

   protected:
    ~SaveFailureHandler() = default;
  };

  // Each writes one record now; false (logged and handed to the save-failure handler) when it could
  // not be written.
  bool SaveGameData();
  bool SaveHistory();
  bool SaveLanguage();
  bool SavePvPMatch();

  void LoadGameData();
  void LoadHistory();
  void LoadLanguage();
  void LoadPvPMatch();

  // The backup container of the save files.
  using UnzipExistingDataRequest = BackupContainer::UnzipExistingDataRequest;
  // Into zipDataPath(), encrypted: the copy before a version update.
  static bool ZipExsistingData();
  static bool ZipExsistingData(const std::string& outputPath, bool encrypt);
  static bool UnzipExistingData(std::span<const uint8_t> bytes, UnzipExistingDataRequest& request);
  static bool ExtractUnzippedDataToStorage(const UnzipExistingDataRequest& request);

  // False (logged, nothing written) for none, for a record that the reading limits would refuse, or
  // when the file could not be written.
  template <class T>
  static bool Save(const std::shared_ptr<T>& record, const std::string& path);
  // Decrypts and reads one root record; throws when the bytes do not decrypt or do not read.
  template <class T>
  static std::shared_ptr<T> Load(std::span<const uint8_t> bytes);
  // The record from its file, or from the shadow when the file is missing or cannot be read; none
  // when neither exists. Throws when no copy can be read. Sets `out`, then runs the record's OnLoad.
  template <class T>
  static void LoadSaveData(const std::string& path, std::shared_ptr<T>& out);

 protected:
  // Becomes the instance and lets the master data's language step read the saved language.
  void OnCreated() override;

 private:
  // A save stopped before its rename leaves its temporary file, which nothing reads: gone at start.
  static void RemoveLeftoverTemporaries();

  std::shared_ptr<GameData> _gameData;
  std::shared_ptr<MapHistoryData> _mapHistoryData;
  std::shared_ptr<PvPMatchData> _pvpMatchData;
  std::shared_ptr<LanguageData> _languageData;
};
