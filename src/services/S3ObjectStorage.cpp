/*
 * Turns object operations into signed HTTP requests, and the answers into a status, a body and an
 * error text. Put, Get, Copy and Delete differ in method, headers and the check of the reply; Send
 * does the rest for all four. The clock skew is kept between calls: a request refused for its time
 * teaches it, and later signatures use it. Send does not repeat the refused request, so a caller
 * has to send it again to profit from the new skew.
 */
#include "services/S3ObjectStorage.h"

#include <ctime>
#include <utility>

#include "engine/sys/WallClock.h"

namespace {

std::string AmzDate(int64_t utcSeconds) {
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  // Room for sixteen characters, as in 20240102T030405Z, and the terminator.
  char text[17];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
  return text;
}

// The text of the first <tag>…</tag> in an XML reply, empty when there is none.
std::string XmlElement(const std::string& xml, const std::string& tag) {
  const auto open = xml.find("<" + tag + ">");
  if (open == std::string::npos) return {};
  // The two extra characters are the angle brackets: for Code the text starts six characters after
  // the match. An opening tag with attributes is not found.
  const auto start = open + tag.size() + 2;
  const auto close = xml.find("</" + tag + ">", start);
  if (close == std::string::npos) return {};
  return xml.substr(start, close - start);
}

// An HTTP date ("Tue, 02 Jan 2024 03:04:05 GMT") as UTC seconds, or -1.
int64_t ParseHttpDate(const std::string& text) {
  std::tm tm{};
  // Parsing stops after the seconds, so the zone text is not checked; timegm then takes the fields
  // as UTC.
  const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S", &tm);
  if (end == nullptr) return -1;
  return static_cast<int64_t>(timegm(&tm));
}

}  // namespace

S3ObjectStorage::S3ObjectStorage(std::string endpoint, std::string bucket, std::string region,
                                 AwsCredentials credentials, UtcClock clock)
    : endpoint_(std::move(endpoint)),
      bucket_(std::move(bucket)),
      region_(std::move(region)),
      credentials_(std::move(credentials)),
      clock_(std::move(clock)) {
  while (!endpoint_.empty() && endpoint_.back() == '/') endpoint_.pop_back();
  if (!clock_) {
    clock_ = [] {
      // A tick is a ten-millionth of a second, so taking off the ticks of the Unix epoch and
      // dividing gives Unix seconds.
      constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
      return (eng::sys::WallClock::slot().current()->UtcNowTicks() - kUnixEpochTicks) / 10'000'000;
    };
  }
}

std::string S3ObjectStorage::ObjectPath(const std::string& key) const {
  // Serves both the request URL and the copy source header, so the two name objects in the same
  // encoded form.
  return "/" + AwsSigV4::UriEncode(bucket_, true) + "/" + AwsSigV4::UriEncode(key, false);
}

ObjectStorage::Reply S3ObjectStorage::Put(const std::string& key, std::string_view bytes) {
  return Send("PUT", key, std::string(bytes), {{"Content-Type", "application/octet-stream"}, {"x-amz-acl", "private"}},
              Check::Status);
}

ObjectStorage::Reply S3ObjectStorage::Get(const std::string& key) {
  return Send("GET", key, {}, {}, Check::Status);
}

ObjectStorage::Reply S3ObjectStorage::Copy(const std::string& srcKey, const std::string& destKey) {
  // Send checks only the key it is given, here the destination, so the source has to be checked
  // before it goes into a header.
  if (!IsValidKey(srcKey)) return Reply{0, {}, "InvalidKey: the source key is not a valid object key"};
  return Send("PUT", destKey, {}, {{"x-amz-copy-source", ObjectPath(srcKey)}}, Check::CopyResult);
}

ObjectStorage::Reply S3ObjectStorage::Delete(const std::string& key) {
  return Send("DELETE", key, {}, {}, Check::Status);
}

ObjectStorage::Reply S3ObjectStorage::Send(const char* method, const std::string& key, std::string body,
                                           std::vector<std::pair<std::string, std::string>> headers, Check check) {
  if (!IsValidKey(key)) return Reply{0, {}, "InvalidKey: the key is not a valid object key"};
  eng::codec::HttpRequest request;
  request.method = method;
  request.url = endpoint_ + ObjectPath(key);
  request.body = std::move(body);
  request.headers = std::move(headers);
  request.abort = abort_;
  // Signed last, because the signature is computed from the method, URL, headers and body set
  // above; changing them afterwards would make it invalid.
  AwsSigV4::Sign(request, credentials_, region_, "s3", AmzDate(clock_() + skew_.load()));

  const eng::codec::HttpResponse response = eng::codec::Http::Send(request);
  Reply reply;
  reply.status = response.status;
  if (response.transportError) {
    reply.error = response.error;
    return reply;
  }
  const bool ok = response.status >= 200 && response.status <= 299;
  const std::string code = XmlElement(response.body, "Code");
  if (!ok && !code.empty()) {
    // Only the code: an error body names the bucket and the key.
    reply.error = code + " (HTTP " + std::to_string(response.status) + ")";
    if (code == "RequestTimeTooSkewed") {
      const std::string* date = response.Header("date");
      const int64_t server = date != nullptr ? ParseHttpDate(*date) : -1;
      // Measured against the bare clock, without the old skew, so a new value replaces the last
      // one instead of adding to it. With the server at 1000 and the clock at 400, 600 is stored
      // and the next signature uses the clock plus 600. A missing or unreadable date leaves the
      // skew as it was.
      if (server >= 0) skew_.store(server - clock_());
    }
    return reply;
  }
  // A copy can fail after its 200 status has gone out: the error then comes in the body.
  if (ok && check == Check::CopyResult &&
      (!code.empty() || response.body.find("<CopyObjectResult") == std::string::npos)) {
    // The status stays in the 200 range here, so `error` is what tells the caller that the copy
    // failed.
    reply.error = code.empty() ? "malformed copy reply" : code + " (in a copy reply)";
    return reply;
  }
  if (ok) reply.body = response.body;
  return reply;
}
