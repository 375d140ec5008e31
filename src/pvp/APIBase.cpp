/*
 * Runs one form-encoded POST as a state machine driven by the ticker. Start registers Tick, and
 * _rno goes from 0 (send) through 1 (poll) to 2 (handle), where the result events fire and the
 * ticking stops. Subclasses supply the path and fields and can read the reply in onSuccess. An
 * exception in a step ends the request as ClientException and leaves the events not yet fired
 * unfired, so the end must also be read from isRunning and responseCode.
 */
#include "pvp/APIBase.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sys/TypeName.h"
#include "foundation/AppTicker.h"
#include "foundation/Server.h"
#include "foundation/Utility.h"
#include "savedata/GameData.h"
#include "ui/ConnectIndicator.h"

namespace PvP {

namespace {

// Replies are outside input: a body past this size is refused as a network error.
constexpr int64_t kMaxReplyBytes = 1 << 20;

// application/x-www-form-urlencoded: letters, digits and "*-._" as they are, a space as "+".
std::string FormEncode(const PvPData::PostData& fields) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const auto& [name, value] : fields) {
    // The output is empty only before the first pair, since "=" is written even for an empty name.
    // The pair "a b" and "1/2" becomes "a+b=1%2F2".
    if (!out.empty()) out += '&';
    for (const std::string* part : {&name, &value}) {
      // Unsigned, because a negative char would be invalid for isalnum and would index the hex
      // table out of range.
      for (const unsigned char c : *part) {
        if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
          out += static_cast<char>(c);
        } else if (c == ' ') {
          out += '+';
        } else {
          out += '%';
          out += hex[c >> 4];
          out += hex[c & 15];
        }
      }
      if (part == &name) out += '=';
    }
  }
  return out;
}

// Fires the event once and leaves it empty.
template <class... Args>
void Fire(eng::Event<Args...>& event, const Args&... args) {
  // The handlers are moved out first, so one added during the call is not cleared with them.
  const eng::Event<Args...> fired = std::move(event);
  event.Clear();
  fired.Invoke(args...);
}

}  // namespace

// The derived part is already gone here, so a subclass's override of Dispose does not run.
APIBase::~APIBase() {
  Dispose();
}

// Without a ticker the request fails at once, fires no event and never counts as running.
void APIBase::Start() {
  AppTicker* ticker = AppTicker::instance();
  if (ticker == nullptr) {
    eng::Log::Error("Got exception with " + eng::sys::TypeName(typeid(*this)) + ": no ticker to run on");
    _responseCode = Network::ResponseCode::ClientException;
    return;
  }
  _tickerID = ticker->Add(AppTicker::TickFunc::Bind<&APIBase::Tick>(this));
}

void APIBase::Start(FinishHandler finish) {
  onFinish.Add(std::move(finish));
  Start();
}

// Can be called repeatedly: the flag matches each opening of the indicator with one closing,
// including when a transfer is abandoned midway.
void APIBase::Dispose() {
  Stop();
  _req.reset();
  if (_indicatorOpen) ConnectIndicator::Close();
  _indicatorOpen = false;
}

std::string APIBase::errorRepresentation() const {
  return _responseHandler ? _responseHandler->errorRepresentation() : std::string();
}

PvPData::PostData APIBase::MakeBasicPostData() {
  const auto game = GameData::current();
  // Thrown while the fields are built in Send, this is caught by Tick and fails the request.
  if (!game) throw std::logic_error("a PvP request without a game record");
  PvPData::PostData fields;
  game->pvpData->SetBasicPostData(fields);
  fields.emplace_back("app_ver", std::to_string(Utility::ConvertVersionAtoI(eng::Application::version())));
  return fields;
}

const Network::DataDict& APIBase::body() const {
  const Network::DataDict* body = _responseHandler ? _responseHandler->dataBody() : nullptr;
  if (!body) throw std::logic_error("no decoded reply");
  return *body;
}

void APIBase::Tick() {
  try {
    switch (_rno) {
      case 0: Send(); break;
      case 1:
        if (_req->Poll()) _rno = 2;
        break;
      default: Handle(); break;
    }
  } catch (const std::exception& e) {
    eng::Log::Error("Got exception with " + eng::sys::TypeName(typeid(*this)));
    eng::Log::Error(eng::sys::ExceptionText(e));
    // Replaces even an OK code, so a reply whose reading throws in onSuccess does not count as
    // succeeded.
    _responseCode = Network::ResponseCode::ClientException;
    Stop();
  }
}

void APIBase::Send() {
  _responseHandler.reset();
  _responseCode = Network::ResponseCode::Unknown;
  // Runs before MakePostData, so a subclass can prepare what its fields need.
  OnStart();
  const PvPData::PostData fields = MakePostData();
  const auto host = Network::Server::GetCurrentHost();
  // Thrown before the transfer and the indicator exist, so there is nothing to undo.
  if (!host) throw std::runtime_error("no production match-server host");
  eng::codec::HttpRequest request;
  request.method = "POST";
  request.url = host->MakeURL(apiPath());
  request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  request.body = FormEncode(fields);
  // No time limit of the client's own: the screens decide when to give up.
  request.connectTimeoutSeconds = 0;
  request.timeoutSeconds = 0;
  request.maxBodyBytes = kMaxReplyBytes;
  _req = std::make_unique<eng::codec::HttpTransfer>(request);
  ConnectIndicator::Open();
  _indicatorOpen = true;
  _rno = 1;
}

void APIBase::Handle() {
  ConnectIndicator::Close();
  _indicatorOpen = false;
  // Must be in place before the events fire, because body() reads from it.
  _responseHandler = std::make_unique<APIResponseHandler>(_req->response());
  _responseCode = _responseHandler->responseCode();
  if (_responseHandler->hasError() || _responseCode != Network::ResponseCode::OK) {
    Fire(onError);
  } else {
    Fire(onSuccess);
  }
  // Follows either outcome. The type is spelled out because the concrete handler's type would
  // conflict with the event's in deduction.
  Fire<const IAPIResponseHandler&>(onFinish, *_responseHandler);
  Stop();
}

void APIBase::Stop() {
  if (_tickerID == 0) return;
  if (AppTicker* ticker = AppTicker::instance()) ticker->Remove(_tickerID);
  _tickerID = 0;
}

}  // namespace PvP
