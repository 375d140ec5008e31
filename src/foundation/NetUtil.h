#pragma once
// The match server's wire helpers: compact JSON, the date text of team records and the sorting of a
// finished exchange into network error, success and HTTP error.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/sys/DateTime.h"

namespace eng::codec {
struct HttpResponse;
}  // namespace eng::codec

namespace Network {

class NetUtil {
 public:
  using Action = eng::Delegate<void()>;

  static std::string JsonSerialize(const nlohmann::ordered_json& value);
  // "yyyy-MM-ddTHH:mm:ss.fffzzz" in local time; a date of no kind counts as UTC.
  static std::string DateText(eng::sys::DateTime date);
  // A network error runs onNetError then onAnyError; status 200 onSuccess; another status
  // onHttpError then onAnyError. Each action may be empty.
  static void HandleResponse(const eng::codec::HttpResponse& response, const Action& onNetError,
                             const Action& onSuccess, const Action& onHttpError, const Action& onAnyError);
};

}  // namespace Network
