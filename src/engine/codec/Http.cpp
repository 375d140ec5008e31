/*
 * Runs HTTP requests over libcurl, either to the end on the calling thread or in steps as the
 * caller polls. Both ways build an Easy, which owns the curl handle, the header list and the
 * response that the callbacks fill; once the handle exists, Easy::Finish turns curl's result into
 * status, error and body. Transfers share one multi handle, so polling one moves the others too
 * and may complete them.
 */
#include "engine/codec/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>

#include "engine/core/ProcessStatic.h"

namespace eng::codec {
namespace {

struct Exchange {
  HttpResponse* response;
  int64_t maxBodyBytes;
  // Tells Finish that curl's write error came from the size limit, so that it can name the limit
  // instead.
  bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* ex = static_cast<Exchange*>(user);
  const size_t n = size * count;
  // Tested before the append, so the body never grows past the limit: with a limit of 10 and 8
  // bytes held, a piece of 2 is taken and a piece of 3 ends the transfer.
  if (static_cast<int64_t>(ex->response->body.size() + n) > ex->maxBodyBytes) {
    ex->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  ex->response->body.append(data, n);
  return n;
}

// curl hands over one header line at a time and treats a return other than n as a failure, so
// lines that are skipped return n as well.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* ex = static_cast<Exchange*>(user);
  const size_t n = size * count;
  std::string line(data, n);
  if (line.rfind("HTTP/", 0) == 0) {
    ex->response->headers.clear();  // a new status line (after 100 Continue or a redirect)
    return n;
  }
  const auto colon = line.find(':');
  if (colon == std::string::npos) return n;
  std::string name = line.substr(0, colon);
  // HttpResponse::Header compares names exactly, so they are stored in lower case: "Content-Type:
  // text/html\r\n" becomes "content-type" and "text/html".
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string value = line.substr(colon + 1);
  const auto first = value.find_first_not_of(" \t");
  const auto last = value.find_last_not_of(" \t\r\n");
  value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
  ex->response->headers.emplace_back(std::move(name), std::move(value));
  return n;
}

// A return of 1 makes curl abort the transfer. The flag is read through the request's pointer, so
// it must outlive the exchange; null means there is nothing to abort on.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* abort = static_cast<const std::atomic<bool>*>(user);
  return abort != nullptr && abort->load() ? 1 : 0;
}

void GlobalInit() {
  static std::once_flag once;
  // Threads that send their first requests together wait here until a single initialisation is
  // over.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Gives the first header of that name, or null. The pointer leads into `headers`, so it holds only
// while the response lives and the list is unchanged.
const std::string* HttpResponse::Header(std::string_view lowerName) const {
  for (const auto& [name, value] : headers) {
    if (name == lowerName) return &value;
  }
  return nullptr;
}

namespace {

// One easy handle set up for a request, with what its callbacks write into.
struct Easy {
  HttpResponse response;
  Exchange ex{&response, 0};
  char errorBuffer[CURL_ERROR_SIZE] = {};
  curl_slist* headers = nullptr;
  CURL* curl = nullptr;
  std::string body;  // kept alive for the whole transfer

  explicit Easy(const HttpRequest& request) : body(request.body) {
    GlobalInit();
    ex.maxBodyBytes = request.maxBodyBytes;
    curl = curl_easy_init();
    if (curl == nullptr) return;
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
      std::string lower = name;
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      hasContentType = hasContentType || lower == "content-type";
    }
    // No "Expect: 100-continue" round trip, and no form content type on raw bodies.
    headers = curl_slist_append(headers, "Expect:");
    // A name with nothing after the colon tells curl to leave out the header it would add by
    // itself.
    if (!hasContentType) headers = curl_slist_append(headers, "Content-Type:");

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // Keeps curl from using signals for its timeouts, which would not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back to the caller as an ordinary reply with its 3xx status.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &ex);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &ex);
    // curl calls OnProgress only while this option is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, request.abort);
    if (request.method == "HEAD") {
      curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET" || !body.empty()) {
      // POSTFIELDS alone would turn the request into a POST, so the method is named explicitly;
      // this also covers a GET with a body.
      curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
      // curl keeps this pointer without copying, so it must lead to the member and not to the
      // request. The explicit size lets the body hold zero bytes.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  }
  ~Easy() {
    // The handle refers to the header list until it is cleaned up, so the list is freed after it.
    if (curl != nullptr) curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
  }
  // `ex` and the curl handle hold addresses inside this object, which a copy would leave pointing
  // at the original.
  Easy(const Easy&) = delete;
  Easy& operator=(const Easy&) = delete;

  // Takes the outcome of the finished exchange into the response.
  void Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
      response.transportError = true;
      if (ex.tooLarge) {
        response.error = "reply body larger than " + std::to_string(ex.maxBodyBytes) + " bytes";
      } else {
        response.error = errorBuffer[0] != '\0' ? std::string(errorBuffer) : curl_easy_strerror(code);
      }
      // A partial body is dropped, while the status and headers that did arrive stay.
      response.body.clear();
    }
    response.status = static_cast<int32_t>(status);
  }
};

HttpResponse InitFailed() {
  HttpResponse response;
  response.transportError = true;
  response.error = "curl_easy_init failed";
  return response;
}

// The multi handle every transfer in flight shares; it goes with the last of them.
struct Multi {
  CURLM* handle = curl_multi_init();
  ~Multi() { curl_multi_cleanup(handle); }
};

eng::ProcessStatic<std::weak_ptr<Multi>>& SharedMulti() {
  static eng::ProcessStatic<std::weak_ptr<Multi>> multi;
  return multi;
}

eng::ProcessStatic<int32_t>& PollWait() {
  static eng::ProcessStatic<int32_t> milliseconds(0);
  return milliseconds;
}

}  // namespace

HttpResponse Http::Send(const HttpRequest& request) {
  Easy easy(request);
  if (easy.curl == nullptr) return InitFailed();
  easy.Finish(curl_easy_perform(easy.curl));
  return std::move(easy.response);
}

struct HttpTransfer::Impl {
  explicit Impl(const HttpRequest& request) : easy(request) {}
  Easy easy;
  std::shared_ptr<Multi> multi;
  bool attached = false;
  bool done = false;
};

HttpTransfer::HttpTransfer(const HttpRequest& request) : impl_(std::make_unique<Impl>(request)) {
  if (impl_->easy.curl == nullptr) {
    impl_->easy.response = InitFailed();
    impl_->done = true;
    return;
  }
  auto& shared = SharedMulti().get();
  // Joins the multi handle that living transfers hold; when there is none, a new one is made and
  // only weakly remembered.
  impl_->multi = shared.lock();
  if (!impl_->multi) shared = impl_->multi = std::make_shared<Multi>();
  // Lets Poll find the Impl that belongs to a finished curl handle.
  curl_easy_setopt(impl_->easy.curl, CURLOPT_PRIVATE, impl_.get());
  impl_->attached = curl_multi_add_handle(impl_->multi->handle, impl_->easy.curl) == CURLM_OK;
  if (!impl_->attached) {
    // A failed start is reported as a finished transfer with a transport error, so callers need no
    // separate path for it.
    impl_->easy.Finish(CURLE_FAILED_INIT);
    impl_->done = true;
  }
}

HttpTransfer::~HttpTransfer() {
  // Must happen before the members go: `multi` is declared after `easy` and so is released first,
  // and the last release destroys the multi handle.
  if (impl_->attached) curl_multi_remove_handle(impl_->multi->handle, impl_->easy.curl);
}

bool HttpTransfer::Poll() {
  if (impl_->done) return true;
  CURLM* multi = impl_->multi->handle;
  // With a wait of 0 the deadline has passed at the first check, so the loop makes one pass and
  // returns.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(*PollWait());
  for (;;) {
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Impl* finished = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
      // Read before the handle is removed, because removal invalidates the message.
      const CURLcode code = message->data.result;
      curl_multi_remove_handle(multi, message->easy_handle);
      // Keeps the destructor from removing the handle a second time. The finished transfer may be
      // another than the one polled, whose next Poll then returns true at once.
      finished->attached = false;
      finished->easy.Finish(code);
      finished->done = true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (impl_->done || left <= 0) return impl_->done;
    // Sleeps until a socket stirs, for the time left or 100 ms at most, then lets curl work again:
    // with 250 ms left the cap is 100, with 40 left it is 40.
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min<int64_t>(left, 100)), nullptr);
  }
}

bool HttpTransfer::done() const {
  return impl_->done;
}

const HttpResponse& HttpTransfer::response() const {
  return impl_->easy.response;
}

void HttpTransfer::SetPollWait(int32_t milliseconds) {
  PollWait() = std::max(0, milliseconds);
}

void HttpTransfer::WaitForActivity(int32_t milliseconds) {
  // Returns at once when no transfer holds the multi handle. The wait itself completes nothing; a
  // Poll must follow to take in what arrived.
  if (const auto multi = SharedMulti().get().lock()) {
    curl_multi_poll(multi->handle, nullptr, 0, milliseconds, nullptr);
  }
}

std::string Http::StatusName(int32_t status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "NoContent";
    case 206: return "PartialContent";
    case 301: return "MovedPermanently";
    case 302: return "Found";
    case 304: return "NotModified";
    case 307: return "TemporaryRedirect";
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 405: return "MethodNotAllowed";
    case 409: return "Conflict";
    case 411: return "LengthRequired";
    case 412: return "PreconditionFailed";
    case 416: return "RequestedRangeNotSatisfiable";
    case 500: return "InternalServerError";
    case 501: return "NotImplemented";
    case 502: return "BadGateway";
    case 503: return "ServiceUnavailable";
    case 504: return "GatewayTimeout";
    // Codes outside the list come back as digits, so 418 gives "418" and a missing reply gives
    // "0".
    default: return std::to_string(status);
  }
}

}  // namespace eng::codec
