#pragma once
// Decodes a finished exchange with the match server: a network or HTTP error decodes nothing; a
// reply of status 200 must be a JSON object whose "body" is a dictionary (or an empty list).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/codec/Http.h"
#include "pvp/IAPIResponseHandler.h"

namespace PvP {

class APIResponseHandler final : public IAPIResponseHandler {
 public:
  explicit APIResponseHandler(const eng::codec::HttpResponse& req);
  ~APIResponseHandler() override;

  const Network::DataDict* dataBody() const override { return _dataBody ? &*_dataBody : nullptr; }
  bool hasError() const override { return _req.transportError || _req.status >= 400; }
  int64_t httpCode() const override { return _req.status; }
  Network::ResponseCode responseCode() const override { return _responseCode; }
  std::string errorRepresentation() const override;

 private:
  void Decode();

  eng::codec::HttpResponse _req;
  Network::ResponseCode _responseCode = Network::ResponseCode::Unknown;
  std::unique_ptr<nlohmann::ordered_json> _json;
  std::optional<Network::DataDict> _data;
  std::optional<Network::DataDict> _dataBody;
};

}  // namespace PvP
