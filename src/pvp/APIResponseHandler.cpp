/*
 * Sorts a finished HTTP exchange into network error, HTTP error or decoded reply, all within the
 * constructor. The results stay fixed afterwards, and the getters only read them.
 */
#include "pvp/APIResponseHandler.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/sys/TypeName.h"
#include "foundation/NetUtil.h"

namespace PvP {

APIResponseHandler::APIResponseHandler(const eng::codec::HttpResponse& req) : _req(req) {
  Network::NetUtil::HandleResponse(
      _req, [this] { eng::Log::Warning("NetworkError: " + _req.error); }, [this] { Decode(); },
      [this] { eng::Log::Warning("HttpError: " + std::to_string(_req.status) + ", " + _req.body); }, {});
}

// Defined here because destroying the JSON pointer needs the complete type, which the header only
// declares.
APIResponseHandler::~APIResponseHandler() = default;

void APIResponseHandler::Decode() {
  eng::Log::Info("OK: " + std::to_string(_req.status) + ", " + _req.body);
  try {
    _json = std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::parse(_req.body));
    if (!_json->is_object()) throw Network::DataError("the reply is not a JSON object");
    _data.emplace(*_json);
    const int32_t code = _data->GetInt("code");
    _dataBody = _data->GetDict("body");
    if (!_dataBody) throw Network::DataError("the reply has no body");
    // Stored after the body is accepted, so a reply code is kept only for a reply that decoded
    // whole.
    _responseCode = static_cast<Network::ResponseCode>(code);
  } catch (const std::exception& e) {
    eng::Log::Error("API response perse error");
    eng::Log::Error(eng::sys::ExceptionText(e));
    _data.reset();
    _dataBody.reset();
    _json.reset();
    _responseCode = Network::ResponseCode::ResponseParseError;
  }
}

// A network error goes first, then the status: 404 gives "H-404", while a decoded reply gives "A-"
// and its code.
std::string APIResponseHandler::errorRepresentation() const {
  if (_req.transportError) return "N-" + _req.error;
  if (_req.status >= 400) return "H-" + std::to_string(_req.status);
  return "A-" + std::to_string(static_cast<int32_t>(_responseCode));
}

}  // namespace PvP
