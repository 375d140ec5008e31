#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "StoppingFileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "savedata/BackupContainer.h"
#include "savedata/Crypto.h"
#include "savedata/GameData.h"
#include "savedata/LanguageData.h"
#include "savedata/MapHistoryData.h"
#include "savedata/PvPMatchData.h"
#include "services/FileLayer.h"
#include "services/Settings.h"

namespace {

namespace fs = std::filesystem;
using Result = BackupContainer::Result;

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

template <class T>
std::vector<uint8_t> Sealed(const std::shared_ptr<T>& record) {
  SaveWriter w;
  savefmt::Value<std::shared_ptr<T>>::Write(w, record);
  return *Crypto::Encrypt(w.Take());
}

std::vector<uint8_t> MakeSaveFile(std::string_view name, int32_t variant) {
  if (name == "Daza.sd") {
    auto game = std::make_shared<GameData>();
    game->totalTurn = variant;
    return Sealed(game);
  }
  if (name == "Caxus.sd") {
    auto history = std::make_shared<MapHistoryData>();
    history->_mapList.push_back(std::make_shared<MapHistoryData::Map>());
    history->_mapList[0]->_url = "link " + std::to_string(variant);
    return Sealed(history);
  }
  if (name == "Kiccho.sd") {
    auto language = std::make_shared<LanguageData>();
    language->language = variant % 2 ? Language::EN : Language::JP;
    return Sealed(language);
  }
  auto match = std::make_shared<PvPMatchData>();
  match->matchMemories.push_back(std::make_shared<PvPMatchData::Memory>());
  match->matchMemories[0]->userId = variant;
  return Sealed(match);
}

// A save file of that name as the store writes it, its content told apart by `variant`; the same
// bytes for the same name and variant (the cipher draws a new IV each time).
const std::vector<uint8_t>& SaveFileBytes(std::string_view name, int32_t variant) {
  static std::map<std::pair<std::string, int32_t>, std::vector<uint8_t>> made;
  auto [at, added] = made.try_emplace({std::string(name), variant});
  if (added) at->second = MakeSaveFile(name, variant);
  return at->second;
}

// Every file of a folder with its contents.
std::map<std::string, std::vector<uint8_t>> Snapshot(const fs::path& folder) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
  }
  return files;
}

class BackupContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetConsole(false);
    root_ = fs::temp_directory_path() / ("backup_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(source_);
    fs::create_directories(target_);
    Settings::instance().Set("BackupDataCryptoKey", kBackupKey);
    Settings::instance().Set("SaveDataCryptoKey", "test-save-key-0123456789abcdefgh");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
    eng::ResetProcessStatics();
  }

  fs::path root_ = fs::temp_directory_path() / ("backup_" + std::to_string(::getpid()));
  fs::path source_ = root_ / "source";
  fs::path target_ = root_ / "target";
  static constexpr const char* kBackupKey = "backup-key-for-tests-0123456789a";
};

// The fixture was written byte by byte: Daza.sd "DAZA", no Caxus.sd, Kiccho.sd 0x01, an empty Indrus.sd.
TEST_F(BackupContainerTest, LayoutMatchesTheHandMadeContainer) {
  WriteBytes(source_ / "Daza.sd", "DAZA");
  WriteBytes(source_ / "Kiccho.sd", "\x01");
  WriteBytes(source_ / "Indrus.sd", "");
  std::vector<BackupContainer::Item> items;
  std::string error;
  ASSERT_EQ(BackupContainer::Pack(source_, items, error, BackupContainer::Packing::AsFound), Result::Ok);
  const auto fixture = ReadBytes(fs::path(SCALEGROVE_FIXTURES_DIR) / "backup" / "container_v1.bin");
  EXPECT_EQ(BackupContainer::Write(items), fixture);

  std::vector<BackupContainer::Item> read;
  ASSERT_EQ(BackupContainer::Read(fixture, read), Result::Ok);
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0].filename, "Daza.sd");
  EXPECT_EQ(read[0].data, Bytes("DAZA"));
  EXPECT_EQ(read[1].filename, "Caxus.sd");
  EXPECT_FALSE(read[1].data.has_value());
  EXPECT_EQ(read[3].filename, "Indrus.sd");
  EXPECT_FALSE(read[3].data.has_value());
}

// A length-0 entry leaves the local file as it is; the others replace theirs.
TEST_F(BackupContainerTest, ZipThenUnzipIntoAnotherFolder) {
  WriteBytes(source_ / "Daza.sd", SaveFileBytes("Daza.sd", 1));
  WriteBytes(source_ / "Indrus.sd", SaveFileBytes("Indrus.sd", 1));
  WriteBytes(target_ / "Daza.sd", "old game");
  WriteBytes(target_ / "Caxus.sd", "local links");
  eng::LogCapture capture;
  ASSERT_TRUE(BackupContainer::ZipExsistingData(source_, root_ / "__upload", true));
  EXPECT_EQ(capture.Count("ZipExsistingData: Start path="), 1);
  EXPECT_EQ(capture.Count(", enc=True"), 1);

  BackupContainer::UnzipExistingDataRequest request;
  ASSERT_TRUE(BackupContainer::UnzipExistingData(ReadBytes(root_ / "__upload"), request, target_));
  EXPECT_EQ(request.unzippedItemList.size(), 4u);
  EXPECT_EQ(Snapshot(target_),
            (std::map<std::string, std::vector<uint8_t>>{{"Caxus.sd", Bytes("local links")},
                                                         {"Daza.sd", SaveFileBytes("Daza.sd", 1)},
                                                         {"Indrus.sd", SaveFileBytes("Indrus.sd", 1)}}));
  EXPECT_EQ(capture.Count("UnzipExistingData: 1 - Caxus.sd - 0"), 1);

  BackupContainer::UnzipExistingDataRequest plain;
  plain.decrypt = false;
  plain.extractToStorage = false;
  ASSERT_TRUE(BackupContainer::ZipExsistingData(source_, root_ / "plain", false));
  ASSERT_TRUE(BackupContainer::UnzipExistingData(ReadBytes(root_ / "plain"), plain, root_ / "unused"));
  EXPECT_EQ(plain.unzippedItemList[3].data, SaveFileBytes("Indrus.sd", 1));
  EXPECT_FALSE(fs::exists(root_ / "unused"));
}

TEST_F(BackupContainerTest, BadContainersChangeNoLocalFile) {
  WriteBytes(source_ / "Daza.sd", SaveFileBytes("Daza.sd", 1));
  WriteBytes(source_ / "Caxus.sd", SaveFileBytes("Caxus.sd", 1));
  std::vector<BackupContainer::Item> items;
  std::string error;
  ASSERT_EQ(BackupContainer::Pack(source_, items, error), Result::Ok);
  const std::vector<uint8_t> good = BackupContainer::Write(items);
  auto with = [&](std::string name, std::vector<uint8_t> data) {
    auto copy = items;
    copy[1] = {std::move(name), std::move(data)};
    return BackupContainer::Write(copy);
  };
  auto withLinks = [&](std::vector<uint8_t> document) { return with("Caxus.sd", *Crypto::Encrypt(document)); };
  // Where the second entry's length stands: after the header, the first entry and the second name.
  const size_t secondLength = 8 + 8 + 4 + items[0].data->size() + 9;
  auto withTail = [&](std::vector<uint8_t> tail) {
    auto copy = good;
    copy.insert(copy.end(), tail.begin(), tail.end());
    return copy;
  };
  // _mapList: [[url, 0, true]] with a url that is not UTF-8.
  const std::vector<uint8_t> badText = {0x81, 0xA8, '_',  'm',  'a', 'p',  'L',  'i', 's',
                                        't',  0x91, 0x93, 0xA2, 'a', 0xFF, 0x00, 0xC3};
  auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
    auto copy = good;
    std::copy(bytes.begin(), bytes.end(), copy.begin() + static_cast<std::ptrdiff_t>(at));
    return copy;
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> plain;
    Result expected;
    std::string key = kBackupKey;
  };
  const std::vector<Case> cases = {
      {"wrong key", good, Result::DecryptFailed, "another-key-0123456789abcdefghij"},
      {"version 2", patched(0, {2, 0, 0, 0}), Result::WrongVersion},
      {"path outside the folder", with("../Daza.sd", Bytes("x")), Result::NameNotAllowed},
      {"name of another file", with("settings.json", Bytes("x")), Result::NameNotAllowed},
      {"name with a folder", with("sub/Daza.sd", Bytes("x")), Result::NameNotAllowed},
      {"a file named twice", with("Daza.sd", Bytes("x")), Result::DuplicateName},
      {"file length beyond the data", patched(secondLength, {0xff, 0xff, 0, 0}), Result::LengthBeyondData},
      {"a file over the save-file cap", patched(secondLength, {0x01, 0x00, 0x00, 0x01}), Result::EntryTooLarge},
      {"a byte after the last file", withTail({0x00}), Result::TrailingBytes},
      {"an empty entry after the last file", withTail({0x07, 'D', 'a', 'z', 'a', '.', 's', 'd', 0, 0, 0, 0}),
       Result::TrailingBytes},
      {"a file that does not decrypt", with("Caxus.sd", Bytes("restored links")), Result::EntryUnloadable},
      {"a file that decrypts to no document", withLinks({0xC1}), Result::EntryUnloadable},
      {"a text that is not UTF-8", withLinks(badText), Result::EntryUnloadable},
      {"name length beyond the data", patched(8, {0xff, 0xff, 0x7f}), Result::LengthBeyondData},
      {"count beyond the entries", patched(4, {5, 0, 0, 0}), Result::Truncated},
      {"empty", {}, Result::Truncated},
  };
  WriteBytes(target_ / "Daza.sd", "local game");
  WriteBytes(target_ / "Kiccho.sd", "local language");
  const auto before = Snapshot(target_);
  for (const Case& c : cases) {
    eng::LogCapture capture;
    BackupContainer::UnzipExistingDataRequest request;
    const auto sealed = Crypto::Encrypt(c.plain, c.key);
    EXPECT_FALSE(BackupContainer::UnzipExistingData(*sealed, request, target_)) << c.name;
    // One wrong key in 256 unpads cleanly; its garbage then fails the version check.
    const Result got = c.expected == Result::DecryptFailed && request.result == Result::WrongVersion
                           ? Result::DecryptFailed
                           : request.result;
    EXPECT_EQ(got, c.expected) << c.name;
    EXPECT_EQ(capture.Count(std::string("UnzipExistingData failed.\n") + BackupContainer::Describe(request.result)), 1)
        << c.name;
    EXPECT_EQ(Snapshot(target_), before) << c.name;
  }
  // Cut anywhere, the container is refused.
  for (size_t size = 0; size < good.size(); ++size) {
    std::vector<BackupContainer::Item> read;
    const Result r = BackupContainer::Read(std::span<const uint8_t>(good.data(), size), read);
    EXPECT_TRUE(r == Result::Truncated || r == Result::LengthBeyondData) << size;
  }
}

// A fault at any one file step leaves every save file as it was; a whole extraction also removes the
// shadows of the restored files, and a request naming a file twice changes nothing.
TEST_F(BackupContainerTest, ExtractionIsAllOrNothingAtEveryFileStep) {
  const auto prepare = [&] {
    fs::remove_all(target_);
    fs::create_directories(target_);
    WriteBytes(target_ / "Daza.sd", "local game");
    WriteBytes(target_ / "Caxus.sd", "local links");
    WriteBytes(target_ / "Kiccho.sd", "local language");
    WriteBytes(target_ / "Indrus.sd.sw", "stale shadow of the opponents");
    return Snapshot(target_);
  };
  BackupContainer::UnzipExistingDataRequest request;
  request.unzippedItemList = {{"Daza.sd", SaveFileBytes("Daza.sd", 2)},
                              {"Caxus.sd", SaveFileBytes("Caxus.sd", 2)},
                              {"Kiccho.sd", std::nullopt},
                              {"Indrus.sd", SaveFileBytes("Indrus.sd", 2)}};
  const std::map<std::string, std::vector<uint8_t>> restored = {{"Daza.sd", SaveFileBytes("Daza.sd", 2)},
                                                                {"Caxus.sd", SaveFileBytes("Caxus.sd", 2)},
                                                                {"Kiccho.sd", Bytes("local language")},
                                                                {"Indrus.sd", SaveFileBytes("Indrus.sd", 2)}};
  eng::LogCapture capture;

  auto duplicate = request;
  duplicate.unzippedItemList[2] = {"Daza.sd", SaveFileBytes("Daza.sd", 3)};
  auto unloadable = request;
  unloadable.unzippedItemList[3].data = Bytes("new opponents");
  auto before = prepare();
  EXPECT_FALSE(BackupContainer::ExtractUnzippedDataToStorage(duplicate, target_));
  EXPECT_EQ(Snapshot(target_), before);
  EXPECT_FALSE(BackupContainer::ExtractUnzippedDataToStorage(unloadable, target_));
  EXPECT_EQ(Snapshot(target_), before);

  for (const bool links : {true, false}) {
    prepare();
    auto counting = std::make_shared<StoppingFileSystem>(-1, links);
    FileLayer::slot().Install(counting);
    EXPECT_TRUE(BackupContainer::ExtractUnzippedDataToStorage(request, target_));
    FileLayer::slot().Install(nullptr);
    EXPECT_EQ(Snapshot(target_), restored);

    for (int failAt = 0; failAt < counting->steps(); ++failAt) {
      SCOPED_TRACE("links " + std::to_string(links) + ", failed at step " + std::to_string(failAt));
      before = prepare();
      FileLayer::slot().Install(std::make_shared<StoppingFileSystem>(failAt, links, StoppingFileSystem::Mode::Once));
      const bool extracted = BackupContainer::ExtractUnzippedDataToStorage(request, target_);
      FileLayer::slot().Install(nullptr);
      auto after = Snapshot(target_);
      if (extracted) {
        // Only removing a shadow at the end failed: the new files are all in place.
        std::erase_if(after, [](const auto& file) { return file.first.ends_with(".sw"); });
        EXPECT_EQ(after, restored);
      } else {
        EXPECT_EQ(after, before);
      }
    }
  }
  EXPECT_GT(capture.Count("ExtractUnzippedDataToStorage failed.\n"), 0);
}

TEST_F(BackupContainerTest, PackingFailuresAreLoggedAndGiveFalse) {
  WriteBytes(source_ / "Daza.sd", SaveFileBytes("Daza.sd", 1));
  eng::LogCapture capture;
  EXPECT_FALSE(BackupContainer::ZipExsistingData(source_, source_ / "Daza.sd" / "out", false));
  Settings::instance().Set("BackupDataCryptoKey", "");  // never the device's save-data key instead
  EXPECT_FALSE(BackupContainer::ZipExsistingData(source_, root_ / "out", true));
  EXPECT_FALSE(fs::exists(root_ / "out"));
  EXPECT_EQ(capture.Count("ZipExsistingData failed.\n"), 2);
}

// A transfer carries what the old install would load: the good shadow of a damaged file, no language
// file that the store would replace by a new choice, and nothing at all when a record loads from no copy.
TEST_F(BackupContainerTest, PackingReadsEachFileAsTheLoaderWould) {
  const auto good = SaveFileBytes("Daza.sd", 7);
  struct Case {
    const char* name;
    std::map<std::string, std::vector<uint8_t>> files;
    Result expected;
    std::map<std::string, std::vector<uint8_t>> packed;  // the entries with data
  };
  const std::vector<Case> cases = {
      {"damaged main, good shadow",
       {{"Daza.sd", Bytes("damaged")}, {"Daza.sd.sw", good}},
       Result::Ok,
       {{"Daza.sd", good}}},
      {"only the shadow", {{"Daza.sd.sw", good}}, Result::Ok, {{"Daza.sd", good}}},
      {"good main, stale shadow",
       {{"Daza.sd", good}, {"Daza.sd.sw", SaveFileBytes("Daza.sd", 1)}},
       Result::Ok,
       {{"Daza.sd", good}}},
      {"damaged main and shadow",
       {{"Daza.sd", Bytes("damaged")}, {"Daza.sd.sw", Bytes("x")}},
       Result::EntryUnloadable,
       {}},
      {"damaged links, no shadow", {{"Daza.sd", good}, {"Caxus.sd", Bytes("damaged")}}, Result::EntryUnloadable, {}},
      {"damaged language", {{"Daza.sd", good}, {"Kiccho.sd", Bytes("damaged")}}, Result::Ok, {{"Daza.sd", good}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(source_);
    fs::create_directories(source_);
    for (const auto& [name, bytes] : c.files) WriteBytes(source_ / name, bytes);
    std::vector<BackupContainer::Item> items;
    std::string error;
    EXPECT_EQ(BackupContainer::Pack(source_, items, error), c.expected);
    if (c.expected != Result::Ok) {
      EXPECT_NE(error, "");
      EXPECT_FALSE(BackupContainer::ZipExsistingData(source_, root_ / "out", true));
      continue;
    }
    std::map<std::string, std::vector<uint8_t>> packed;
    for (const auto& item : items) {
      if (item.data) packed[item.filename] = *item.data;
    }
    EXPECT_EQ(packed, c.packed);
  }

  // The load-failure report sends the files as they are.
  std::vector<BackupContainer::Item> items;
  std::string error;
  ASSERT_EQ(BackupContainer::Pack(source_, items, error, BackupContainer::Packing::AsFound), Result::Ok);
  EXPECT_EQ(items[2].data, Bytes("damaged"));
}

TEST_F(BackupContainerTest, GameRecordInsideIsNoneWhenMissingOrDamaged) {
  eng::LogCapture capture;
  BackupContainer::UnzipExistingDataRequest request;
  EXPECT_EQ(request.DeserializeGameData(), nullptr);
  request.unzippedItemList = {{"Caxus.sd", Bytes("links")}, {"Daza.sd", std::nullopt}};
  EXPECT_EQ(request.DeserializeGameData(), nullptr);
  request.unzippedItemList[1].data = Bytes("not a save file");
  EXPECT_EQ(request.DeserializeGameData(), nullptr);
  EXPECT_EQ(capture.Count("DeserializeGameData failed."), 1);
}

}  // namespace
