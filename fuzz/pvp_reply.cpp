// A match-server reply from untrusted bytes: the reply envelope as a status-200 body, then, when it
// decodes, the team record of its "player_data" and the bytes themselves as a team record.
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/codec/Http.h"
#include "engine/core/Log.h"
#include "foundation/DataDict.h"
#include "pvp/APIResponseHandler.h"
#include "pvp/NetBattlePlayerData.h"

namespace {

void ReadRecord(const std::string& text) {
  try {
    const auto record = NetBattlePlayerData::CreateFromJson(text);
    // What was read writes and reads again.
    NetBattlePlayerData::CreateFromJson(record->ToDictionary().dump());
  } catch (const Network::DataError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    eng::Log::SetConsole(false);
    eng::Log::SetEnabled(false);
    return true;
  }();
  (void)ready;
  eng::codec::HttpResponse response;
  response.status = 200;
  response.body.assign(reinterpret_cast<const char*>(data), size);
  const PvP::APIResponseHandler handler(response);
  if (const Network::DataDict* body = handler.dataBody()) {
    if (const auto text = body->GetString("player_data")) ReadRecord(*text);
  }
  ReadRecord(response.body);
  return 0;
}
