#pragma once
// Every game flag as one bit of a 141-byte buffer: system flags from 0, event flags from 63,
// tutorial flags from 191, episode flags from 223.
#include <cstdint>
#include <vector>

#include "savedata/SaveFormat.h"

class SystemFlagData {
 public:
  static constexpr int32_t FlagNum = 1120;
  static constexpr int32_t BufferSize = 141;

  std::vector<uint8_t> _buffer = std::vector<uint8_t>(BufferSize, 0);

  void OnLoad();
  bool GetFlag(int32_t flag) const;
  void SetFlag(int32_t flag, bool value);

  // On the current game record's buffer.
  static bool Get(int32_t flag);
  static void Set(int32_t flag, bool value);
  static bool GetEventFlag(int32_t eventId);
  static void SetEventFlag(int32_t eventId, bool value);
  static bool GetTutorialFlag(int32_t tutorialId);
  static void SetTutorialFlag(int32_t tutorialId, bool value);
  static bool GetEpisodeFlag(int32_t episodeId);
  static void SetEpisodeFlag(int32_t episodeId, bool value);
};

void Serialize(SaveWriter& w, const SystemFlagData& v);
void Deserialize(const SaveNode& n, SystemFlagData& v);
