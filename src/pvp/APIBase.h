#pragma once
// One request to the match server, stepped once per frame by AppTicker: built and sent at the first
// tick after Start, polled while it travels, handled at the tick after it arrived. Nothing blocks and
// nothing retries; a request object runs once.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/codec/Http.h"
#include "engine/core/Delegate.h"
#include "pvp/APIResponseHandler.h"
#include "savedata/PvPData.h"

namespace PvP {

class APIBase {
 public:
  using FinishHandler = eng::Delegate<void(const IAPIResponseHandler&)>;

  APIBase() = default;
  virtual ~APIBase();
  APIBase(const APIBase&) = delete;
  APIBase& operator=(const APIBase&) = delete;

  void Start();
  // The handler is added to onFinish first.
  void Start(FinishHandler finish);
  // Stops the ticking, aborts a transfer still on its way and releases it.
  virtual void Dispose();

  bool isRunning() const { return _tickerID != 0; }
  bool isSucceeded() const { return _responseCode == Network::ResponseCode::OK; }
  bool isMaintenance() const { return httpCode() == 503; }
  Network::ResponseCode responseCode() const { return _responseCode; }
  int64_t httpCode() const { return _responseHandler ? _responseHandler->httpCode() : 0; }
  std::string errorRepresentation() const;

  // Each fires at most once and is cleared when it fires.
  eng::Event<> onSuccess;
  eng::Event<> onError;
  eng::Event<const IAPIResponseHandler&> onFinish;

 protected:
  virtual std::string apiPath() const = 0;
  virtual void OnStart() {}
  virtual PvPData::PostData MakePostData() = 0;
  // "id" once the server gave one, "guid", "app_ver".
  static PvPData::PostData MakeBasicPostData();
  // The decoded body; throws when the reply was not decoded.
  const Network::DataDict& body() const;

 private:
  void Tick();
  void Send();
  void Handle();
  void Stop();

  std::unique_ptr<eng::codec::HttpTransfer> _req;
  Network::ResponseCode _responseCode = Network::ResponseCode::Unknown;
  std::unique_ptr<APIResponseHandler> _responseHandler;
  int32_t _tickerID = 0;
  int32_t _rno = 0;
  bool _indicatorOpen = false;
};

}  // namespace PvP
