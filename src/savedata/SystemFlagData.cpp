/*
 * Packs game flags into a byte buffer, eight to a byte with the lowest bit first. The static
 * accessors shift an event, tutorial or episode id by its group's base, fetch the current game's
 * record and end in GetFlag or SetFlag, where the bounds are checked. Without a current record
 * reads give false and writes do nothing.
 */
#include "savedata/SystemFlagData.h"

#include <string>

#include "engine/core/Log.h"
#include "savedata/GameData.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kSystemFlagDataFormat{F("_buffer", &SystemFlagData::_buffer)};
}  // namespace

SAVE_RECORD_FORMAT(SystemFlagData, kSystemFlagDataFormat)

namespace {

// The bases leave 128 places for event flags (63 to 190) and 32 for tutorial flags (191 to 222).
// The accessors add an id without checking it against its group, so moving a base changes which
// bits existing saves are read from.
constexpr int32_t EventFlagBase = 63;
constexpr int32_t TutorialFlagBase = 191;
constexpr int32_t EpisodeFlagBase = 223;

std::string OverText(const char* op, int32_t flag, size_t length) {
  return std::string(op) + ": array index over. index:" + std::to_string(flag / 8) +
         ", buffLen:" + std::to_string(length) + ", flag:" + std::to_string(flag);
}

// The pointer is borrowed from the game record, which keeps ownership, so it is used at once and
// not stored.
SystemFlagData* CurrentFlags() {
  const auto game = GameData::current();
  return game ? game->systemFlagData.get() : nullptr;
}

}  // namespace

void SystemFlagData::OnLoad() {
  // A shorter buffer is filled up with zero bytes, so flags it lacked read as unset; a longer one
  // loses its tail.
  _buffer.resize(BufferSize, 0);
}

bool SystemFlagData::GetFlag(int32_t flag) const {
  // The sign needs its own test: -1 / 8 truncates to 0 and would pass the size check.
  if (flag < 0 || static_cast<size_t>(flag / 8) >= _buffer.size()) {
    eng::Log::Error(OverText("GetFlag", flag, _buffer.size()));
    return false;
  }
  // Flag 73, which is event 10, sits in byte 9 at bit 1.
  return (_buffer[flag / 8] >> (flag % 8)) & 1;
}

void SystemFlagData::SetFlag(int32_t flag, bool value) {
  if (flag < 0 || static_cast<size_t>(flag / 8) >= _buffer.size()) {
    eng::Log::Error(OverText("SetFlag", flag, _buffer.size()));
    return;
  }
  const auto bit = static_cast<uint8_t>(1u << (flag % 8));
  if (value) {
    _buffer[flag / 8] |= bit;
  } else {
    // The operator ~ widens the byte to int, so the cast brings the mask back to eight bits.
    _buffer[flag / 8] &= static_cast<uint8_t>(~bit);
  }
}

bool SystemFlagData::Get(int32_t flag) {
  const SystemFlagData* flags = CurrentFlags();
  return flags && flags->GetFlag(flag);
}

void SystemFlagData::Set(int32_t flag, bool value) {
  if (SystemFlagData* flags = CurrentFlags()) flags->SetFlag(flag, value);
}

bool SystemFlagData::GetEventFlag(int32_t eventId) {
  return Get(EventFlagBase + eventId);
}
void SystemFlagData::SetEventFlag(int32_t eventId, bool value) {
  Set(EventFlagBase + eventId, value);
}
bool SystemFlagData::GetTutorialFlag(int32_t tutorialId) {
  return Get(TutorialFlagBase + tutorialId);
}
void SystemFlagData::SetTutorialFlag(int32_t tutorialId, bool value) {
  Set(TutorialFlagBase + tutorialId, value);
}
bool SystemFlagData::GetEpisodeFlag(int32_t episodeId) {
  return Get(EpisodeFlagBase + episodeId);
}
void SystemFlagData::SetEpisodeFlag(int32_t episodeId, bool value) {
  Set(EpisodeFlagBase + episodeId, value);
}
