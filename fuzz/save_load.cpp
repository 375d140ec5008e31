// The reading of a save file from untrusted bytes, on the sample master data as the game loads it:
// decryption and decoding of each root record, or of its plain MessagePack document (sealed first,
// so both go through the reader's limits), followed by the record's load step and a write-back.
// Byte 0 picks the record (bits 0-1) and whether the rest is the encrypted file (bit 7 clear) or the
// plain document (bit 7 set).
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <span>

#include "FuzzSetup.h"
#include "engine/codec/MsgPackDocument.h"
#include "savedata/Crypto.h"
#include "savedata/GameDataManager.h"

namespace {

template <class T>
void Exercise(std::span<const uint8_t> bytes, bool encrypted) {
  std::shared_ptr<T> record;
  try {
    if (encrypted) {
      record = GameDataManager::Load<T>(bytes);
    } else {
      const auto sealed = Crypto::Encrypt(bytes);
      if (!sealed) return;
      record = GameDataManager::Load<T>(*sealed);
    }
  } catch (const std::exception&) {
    return;
  }
  if (!record) return;
  record->OnLoad();
  SaveWriter w;
  savefmt::Value<std::shared_ptr<T>>::Write(w, record);
  // What was read and completed reads again.
  const auto again = eng::codec::MsgPackDocument::Decode(w.bytes());
  savefmt::Value<std::shared_ptr<T>>::Read(again.root());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    fuzz::LoadSampleGame();
    return true;
  }();
  (void)ready;
  if (size < 1) return 0;
  const bool encrypted = (data[0] & 0x80) == 0;
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  switch (data[0] & 3) {
    case 0: Exercise<GameData>(bytes, encrypted); break;
    case 1: Exercise<MapHistoryData>(bytes, encrypted); break;
    case 2: Exercise<LanguageData>(bytes, encrypted); break;
    default: Exercise<PvPMatchData>(bytes, encrypted); break;
  }
  return 0;
}
