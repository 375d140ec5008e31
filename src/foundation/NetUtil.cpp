/*
 * Prepares JSON and date texts for the match server and sends a finished exchange to the caller's
 * actions.
 */
#include "foundation/NetUtil.h"

#include <nlohmann/json.hpp>

#include "engine/codec/Http.h"

namespace Network {

std::string NetUtil::JsonSerialize(const nlohmann::ordered_json& value) {
  // Outside texts may hold broken UTF-8; they go out replaced instead of stopping the request.
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A date already in local time is kept as it is, so the zone offset is not applied twice.
std::string NetUtil::DateText(eng::sys::DateTime date) {
  const auto local = date.Kind() == eng::sys::DateTimeKind::Local ? date : date.ToLocalTime();
  return local.ToString("yyyy-MM-ddTHH:mm:ss.fffzzz");
}

void NetUtil::HandleResponse(const eng::codec::HttpResponse& response, const Action& onNetError,
                             const Action& onSuccess, const Action& onHttpError, const Action& onAnyError) {
  auto run = [](const Action& action) {
    if (action) action();
  };
  // Tested before the status, so a failed transfer is never judged by its status number.
  if (response.transportError) {
    run(onNetError);
    run(onAnyError);
  } else if (response.status == 200) {
    // Only 200 counts as success; a 204, for example, goes to onHttpError.
    run(onSuccess);
  } else {
    run(onHttpError);
    run(onAnyError);
  }
}

}  // namespace Network
