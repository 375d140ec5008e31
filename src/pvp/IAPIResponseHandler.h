#pragma once
// The decoded reply of one match-server request.
#include <cstdint>
#include <string>

#include "foundation/DataDict.h"
#include "pvp/ResponseCode.h"

namespace PvP {

class IAPIResponseHandler {
 public:
  virtual ~IAPIResponseHandler() = default;
  // The reply's "body"; none unless the reply was decoded.
  virtual const Network::DataDict* dataBody() const = 0;
  // A network error or an HTTP error status.
  virtual bool hasError() const = 0;
  virtual int64_t httpCode() const = 0;
  virtual Network::ResponseCode responseCode() const = 0;
  // "N-" + the network error, "H-" + the HTTP status, or "A-" + the reply code.
  virtual std::string errorRepresentation() const = 0;
};

}  // namespace PvP
