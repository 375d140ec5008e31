/*
 * Remembers opponents by user id, each with the time of the last match. AddMemory puts the
 * opponent just met at the front and drops entries from the back beyond the limit. It changes
 * memory only; Save passes through the GameDataManager instance and does nothing when there is
 * none.
 */
#include "savedata/PvPMatchData.h"

#include <utility>

#include "engine/core/Log.h"
#include "savedata/GameDataManager.h"

namespace {
using savefmt::F;
// No keys are given here, so the order of the members is what tells the two fields apart.
const savefmt::PositionalFormat kPvPMatchDataMemoryFormat{&PvPMatchData::Memory::userId,
                                                          &PvPMatchData::Memory::lastMatchDate};
const savefmt::KeyedFormat kPvPMatchDataFormat{F("matchMemories", &PvPMatchData::matchMemories)};
}  // namespace

SAVE_RECORD_FORMAT(PvPMatchData::Memory, kPvPMatchDataMemoryFormat)
SAVE_RECORD_FORMAT(PvPMatchData, kPvPMatchDataFormat)

std::shared_ptr<PvPMatchData> PvPMatchData::current() {
  return GameDataManager::pvpMatchData();
}

void PvPMatchData::Save() {
  if (GameDataManager* store = GameDataManager::instance()) store->SavePvPMatch();
}

void PvPMatchData::Initialize() {
  eng::Log::Info("PvPMatchData.Initialize");
  matchMemories.clear();
}

// A document without the list already reads it as an empty list.
void PvPMatchData::OnLoad() {
  eng::Log::Info("PvPMatchData.OnLoad");
}

// With [A, B, C], meeting C again gives [C, B, A]. A new opponent added to ten entries makes
// eleven, and the last one is removed.
void PvPMatchData::AddMemory(int32_t userId) {
  const eng::sys::DateTime now = eng::sys::DateTime::Now();
  for (size_t i = 0; i < matchMemories.size(); ++i) {
    if (matchMemories[i]->userId != userId) continue;
    // The opponent trades places with the first entry, which is then re-dated.
    std::swap(matchMemories[0], matchMemories[i]);
    matchMemories[0]->lastMatchDate = now;
    return;
  }
  auto memory = std::make_shared<Memory>();
  memory->userId = userId;
  memory->lastMatchDate = now;
  matchMemories.insert(matchMemories.begin(), memory);
  while (matchMemories.size() > static_cast<size_t>(MaxSaveMemoryNum)) matchMemories.pop_back();
}
