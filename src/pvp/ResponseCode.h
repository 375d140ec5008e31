#pragma once
// The match server's reply code; the negative ones and Unknown are set by the client itself.
#include <cstdint>

namespace Network {

enum class ResponseCode : int32_t {
  ClientException = -3,     // the request failed inside the client
  ResponseParseError = -2,  // HTTP 200, but the reply is not a JSON object of the expected form
  Unknown = -1,             // nothing decoded yet; also after a network or HTTP error
  OK = 0,
  RESP_ERR_INVALID_REQUEST_PARAM = 1,
  RESP_ERR_INVALID_GUID = 2,
  RESP_ERR_INVALID_USERID = 3,
  RESP_ERR_CREATE_USER_FAILED = 4,
  RESP_ERR_BAN_USER = 5,
  RESP_ERR_RANKMATCH_MATCHING_NOT_FINISHED = 3000,
  RESP_ERR_RANKMATCH_MATCHING_REQUIRE_APP_UPDATE = 3002,
  RESP_ERR_QUICK_MATCHING_OPPUSER_NOT_FOUND = 3500,
  RESP_ERR_QUICK_MATCHING_RQUIRE_APP_UPDATE = 3502,
  RESP_ERR_FINISHMATCH_INVALID_RESULT = 4002,
  RESP_ERR_FINISHMATCH_MATCH_ID_IS_ZERO = 4004,
};

}  // namespace Network
