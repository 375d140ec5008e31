#pragma once
// HTTP exchanges over libcurl: Http::Send blocks the calling thread (background workers call it);
// an HttpTransfer runs on the multi interface and only moves when polled, so a frame never waits on it.
// A reply that did not arrive whole (refused, cut, timed out, too large) is a transport error.
#include <atomic>
#include <cstdint>
#include <memory>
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

// One exchange on libcurl's multi interface, started when constructed; every transfer in flight
// shares one multi handle. Destroying it aborts the exchange and releases it. `abort` is not used.
class HttpTransfer {
 public:
  explicit HttpTransfer(const HttpRequest& request);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Moves every transfer in flight on by what its socket holds now, without waiting; true once
  // this one is done.
  bool Poll();
  bool done() const;
  // Complete once done.
  const HttpResponse& response() const;

  // Waits up to `milliseconds` for network activity of any transfer: for tests and tools that step
  // frames faster than a reply can come, never for the frame itself.
  static void WaitForActivity(int32_t milliseconds);
  // For runs on a frame clock of their own (a script, a fixed frame count): each Poll waits up to
  // `milliseconds` for its transfer to end, so a reply lands in the frame it is first polled and the
  // run plays the same every time. 0 (the default) never waits.
  static void SetPollWait(int32_t milliseconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::codec
