#pragma once
// One HTTP exchange over libcurl, blocking the calling thread (background workers call it).
// A reply that did not arrive whole (refused, cut, timed out, too large) is a transport error.
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng::codec {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  int32_t connectTimeoutSeconds = 10;
  int32_t timeoutSeconds = 60;
  // Replies with a longer body are refused: server replies are outside input.
  int64_t maxBodyBytes = 64 * 1024 * 1024;
  // Set from another thread to give up at once.
  const std::atomic<bool>* abort = nullptr;
};

struct HttpResponse {
  int32_t status = 0;                                        // 0 when no reply arrived
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
  std::string body;
  bool transportError = false;
  std::string error;  // never holds the URL

  const std::string* Header(std::string_view lowerName) const;
};

class Http {
 public:
  static HttpResponse Send(const HttpRequest& request);
  // "OK", "NotFound", … for the usual codes, else the number.
  static std::string StatusName(int32_t status);
};

}  // namespace eng::codec
