/*
 * Runs object storage requests one at a time on a worker thread, with retries. The public calls
 * hand a request to Start, which stores it and wakes Work; Run performs it and the outcome is
 * published in result_. The owner polls lastResult or awaits CoWaitForResult, and reads downloaded
 * bytes once the result is a success. One mutex guards the request, the busy flag and the waiting
 * log lines, which are written out only when the owner's side calls FlushLog.
 */
#include "savedata/S3Uploader.h"

#include <chrono>
#include <iterator>

#include "engine/codec/Http.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"

namespace {
constexpr std::string_view kLogChannel = "S3Uploader";

// Indexed by the numeric value of Kind, so the words must stay in the same order as that
// enumeration, with one for each value.
const char* RequestWord(int32_t kind) {
  static constexpr const char* kWords[] = {"PutObjectAsync", "GetObjectAsync", "CopyObjectAsync", "DeleteObjectAsync"};
  return kWords[kind];
}
}  // namespace

S3Uploader* S3Uploader::CreateInstance() {
  return eng::GameObject::Create("s3uploader")->AddComponent<S3Uploader>();
}

S3Uploader::S3Uploader() : storage_(ObjectStorage::Create(ObjectStorage::ConfigFromSettings())) {
  // Gives the storage the flag that the stop callback in Work raises.
  storage_->SetAbortFlag(&abort_);
}

S3Uploader::~S3Uploader() {
  // The worker uses this object's members, so it must be joined before they are destroyed.
  // Flushing comes after the join, so its last lines are included.
  worker_.request_stop();
  if (worker_.joinable()) worker_.join();
  FlushLog();
}

bool S3Uploader::Upload(const std::string& key, std::istream& stream) {
  const auto position = stream.tellg();
  // Copies everything from the current position to the end before the request starts, so the
  // worker never touches the caller's stream. The position is then put back where the stream can
  // report one.
  std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (position != std::istream::pos_type(-1)) {
    stream.clear();
    stream.seekg(position);
  }
  return Start({Kind::Put, key, {}, std::move(bytes)});
}

bool S3Uploader::Download(const std::string& key) {
  if (!Start({Kind::Get, key, {}, {}})) return false;
  Emit(eng::LogLevel::Info, "Download start");
  return true;
}

bool S3Uploader::Copy(const std::string& srcKey, const std::string& destKey) {
  return Start({Kind::Copy, srcKey, destKey, {}});
}

bool S3Uploader::Delete(const std::string& key) {
  return Start({Kind::Delete, key, {}, {}});
}

bool S3Uploader::Start(Request request) {
  {
    std::lock_guard lock(mutex_);
    if (busy_) {
      // Pushed directly because Emit would lock the mutex already held here.
      pendingLog_.emplace_back(eng::LogLevel::Error, std::string(RequestWord(static_cast<int32_t>(request.kind))) +
                                                         " refused: the last request is still running");
      return false;
    }
    busy_ = true;
    // Old data is dropped only for a new download; uploads, copies and deletes leave it in place.
    // The busy check above means the worker is not writing it now.
    if (request.kind == Kind::Get) lastDownloadData_.reset();
    result_.store(Result::None);
    request_ = std::move(request);
  }
  // The thread is created with the first request and reused afterwards. The request is already
  // stored, so a worker that starts late finds it without needing the notification.
  if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { Work(stop); });
  wake_.notify_all();
  return true;
}

void S3Uploader::Work(std::stop_token stop) {
  // Runs on the thread that asks for the stop, so the flag is raised even while the worker is
  // inside a storage call.
  const std::stop_callback abort(stop, [this] { abort_.store(true); });
  for (;;) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      // Returns false only when a stop is requested and no request is left. One still pending goes
      // on to Run, which makes no try and reports Failed.
      if (!wake_.wait(lock, stop, [this] { return request_.has_value(); })) return;
      request = std::move(*request_);
      request_.reset();
    }
    const Result result = Run(request, stop);
    std::lock_guard lock(mutex_);
    // Cleared under the same lock that publishes the result, so a new Start cannot slip in between
    // and have its None overwritten.
    busy_ = false;
    // The data is in place before the result says so.
    result_.store(result, std::memory_order_release);
  }
}

// Tries up to RetryCount times and returns at the first success. A try fails on an error text, on
// a status outside 200 to 299, or on a download with an empty body: 204 passes for a delete, 304
// does not.
S3Uploader::Result S3Uploader::Run(const Request& request, std::stop_token stop) {
  const char* word = RequestWord(static_cast<int32_t>(request.kind));
  Result result = Result::None;
  int32_t tries = 0;
  while (tries < RetryCount && !stop.stop_requested()) {
    Emit(eng::LogLevel::Info, word);
    ObjectStorage::Reply reply;
    switch (request.kind) {
      case Kind::Put: reply = storage_->Put(request.key, request.bytes); break;
      case Kind::Get: reply = storage_->Get(request.key); break;
      case Kind::Copy: reply = storage_->Copy(request.key, request.destKey); break;
      case Kind::Delete: reply = storage_->Delete(request.key); break;
    }
    bool success = false;
    if (!reply.error.empty()) {
      Emit(eng::LogLevel::Error, "Get Exception:\n" + reply.error);
    } else if (reply.status < 200 || reply.status > 299) {
      Emit(eng::LogLevel::Error, "receieved error " + eng::codec::Http::StatusName(reply.status));
    } else if (request.kind == Kind::Get) {
      Emit(eng::LogLevel::Info, "ResponseStream.Length:" + std::to_string(reply.body.size()));
      if (reply.body.empty()) {
        Emit(eng::LogLevel::Error, "response stream is zero length");
      } else {
        // Written without the lock: readers are not given this data until the result, stored
        // afterwards, reads as a success.
        lastDownloadData_.emplace(reply.body.begin(), reply.body.end());
        success = true;
      }
    } else {
      success = true;
    }
    if (success) {
      Emit(eng::LogLevel::Info, std::string(word) + " succeeded");
      return Result::Successed;
    }
    result = Result::Failed;
    ++tries;
    WaitBetweenTries(stop);
    Emit(eng::LogLevel::Info, "Retry:" + std::to_string(tries));
  }
  return result == Result::None ? Result::Failed : result;  // None: removed before the first try
}

void S3Uploader::WaitBetweenTries(std::stop_token stop) {
  // When set, this function takes the place of the timed wait and is not told of a stop.
  if (wait_) {
    wait_(RetryInterval);
    return;
  }
  std::unique_lock lock(mutex_);
  // The condition is always false, so a notification cannot cut the pause short; it ends on the
  // timeout or on a stop.
  wake_.wait_for(lock, stop, std::chrono::duration<float>(RetryInterval), [] { return false; });
}

S3Uploader::Result S3Uploader::lastResult() {
  // Read before the flush, so the lines logged ahead of a finished result are written by the time
  // the caller sees it.
  const Result result = result_.load(std::memory_order_acquire);
  FlushLog();
  return result;
}

const std::optional<std::vector<uint8_t>>& S3Uploader::lastDownloadData() const {
  static const std::optional<std::vector<uint8_t>> kNone;
  // Pairs with the release store in Work. The reference points at the live member, which the next
  // download resets, so copy the bytes to keep them.
  return result_.load(std::memory_order_acquire) == Result::Successed ? lastDownloadData_ : kNone;
}

void S3Uploader::Emit(eng::LogLevel level, std::string message) {
  std::lock_guard lock(mutex_);
  pendingLog_.emplace_back(level, std::move(message));
}

void S3Uploader::FlushLog() {
  std::vector<std::pair<eng::LogLevel, std::string>> lines;
  {
    std::lock_guard lock(mutex_);
    // Takes the lines out under the lock and writes them after releasing it, so slow logging does
    // not hold up the worker.
    lines.swap(pendingLog_);
  }
  for (const auto& [level, message] : lines) eng::Log::Write(level, kLogChannel, message);
}

eng::Routine S3Uploader::CoWaitForResult(eng::Ref<S3Uploader> client, bool& succeeded) {
  succeeded = false;
  // The reference is resolved again each frame because the uploader may be destroyed during the
  // wait; succeeded then stays false. The caller's flag must outlive this routine.
  for (S3Uploader* live = client.get(); live != nullptr; live = client.get()) {
    const Result result = live->lastResult();
    if (result != Result::None) {
      succeeded = result == Result::Successed;
      co_return;
    }
    co_await eng::NextFrame();
  }
}
