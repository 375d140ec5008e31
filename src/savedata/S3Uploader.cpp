#include "savedata/S3Uploader.h"

#include <chrono>
#include <iterator>

#include "engine/codec/Http.h"
#include "engine/core/GameObject.h"

namespace {
constexpr std::string_view kLogChannel = "S3Uploader";

const char* RequestWord(int32_t kind) {
  static constexpr const char* kWords[] = {"PutObjectAsync", "GetObjectAsync", "CopyObjectAsync", "DeleteObjectAsync"};
  return kWords[kind];
}
}  // namespace

S3Uploader* S3Uploader::CreateInstance() {
  return eng::GameObject::Create("s3uploader")->AddComponent<S3Uploader>();
}

S3Uploader::S3Uploader() : storage_(ObjectStorage::Create(ObjectStorage::ConfigFromSettings())) {
  storage_->SetAbortFlag(&cancel_);
  wait_ = [this](float seconds) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::chrono::duration<float>(seconds), [this] { return cancel_.load(); });
  };
}

S3Uploader::~S3Uploader() {
  {
    std::lock_guard lock(mutex_);
    cancel_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  FlushLog();
}

void S3Uploader::Upload(const std::string& key, std::istream& stream) {
  const auto position = stream.tellg();
  std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (position != std::istream::pos_type(-1)) {
    stream.clear();
    stream.seekg(position);
  }
  if (worker_.joinable()) worker_.join();
  uploadBytes_ = std::move(bytes);
  Start(Kind::Put, key, {});
}

void S3Uploader::Download(const std::string& key) {
  if (worker_.joinable()) worker_.join();
  lastDownloadData_.reset();
  Emit(eng::LogLevel::Info, "Download start");
  Start(Kind::Get, key, {});
}

void S3Uploader::Copy(const std::string& srcKey, const std::string& destKey) {
  Start(Kind::Copy, srcKey, destKey);
}

void S3Uploader::Delete(const std::string& key) {
  Start(Kind::Delete, key, {});
}

void S3Uploader::Start(Kind kind, std::string key, std::string destKey) {
  // One request per client: a new one waits for the last to end.
  if (worker_.joinable()) worker_.join();
  result_.store(Result::None);
  worker_ = std::thread([this, kind, key = std::move(key), destKey = std::move(destKey)] { Run(kind, key, destKey); });
}

void S3Uploader::Run(Kind kind, const std::string& key, const std::string& destKey) {
  const char* word = RequestWord(static_cast<int32_t>(kind));
  Result result = Result::None;
  int32_t tries = 0;
  while (tries < RetryCount && !cancel_.load()) {
    Emit(eng::LogLevel::Info, word);
    ObjectStorage::Reply reply;
    switch (kind) {
      case Kind::Put: reply = storage_->Put(key, uploadBytes_); break;
      case Kind::Get: reply = storage_->Get(key); break;
      case Kind::Copy: reply = storage_->Copy(key, destKey); break;
      case Kind::Delete: reply = storage_->Delete(key); break;
    }
    bool success = false;
    if (!reply.error.empty()) {
      Emit(eng::LogLevel::Error, "Get Exception:\n" + reply.error);
    } else if (reply.status < 200 || reply.status > 299) {
      Emit(eng::LogLevel::Error, "receieved error " + eng::codec::Http::StatusName(reply.status));
    } else if (kind == Kind::Get) {
      Emit(eng::LogLevel::Info, "ResponseStream.Length:" + std::to_string(reply.body.size()));
      if (reply.body.empty()) {
        Emit(eng::LogLevel::Error, "response stream is zero length");
      } else {
        lastDownloadData_.emplace(reply.body.begin(), reply.body.end());
        success = true;
      }
    } else {
      success = true;
    }
    if (success) {
      Emit(eng::LogLevel::Info, std::string(word) + " succeeded");
      result = Result::Successed;
      break;
    }
    result = Result::Failed;
    ++tries;
    wait_(RetryInterval);
    Emit(eng::LogLevel::Info, "Retry:" + std::to_string(tries));
  }
  if (result == Result::None) result = Result::Failed;  // removed before the first try
  // The data is in place before the result says so.
  result_.store(result, std::memory_order_release);
}

S3Uploader::Result S3Uploader::lastResult() {
  const Result result = result_.load(std::memory_order_acquire);
  FlushLog();
  return result;
}

const std::optional<std::vector<uint8_t>>& S3Uploader::lastDownloadData() const {
  static const std::optional<std::vector<uint8_t>> kNone;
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
    lines.swap(pendingLog_);
  }
  for (const auto& [level, message] : lines) eng::Log::Write(level, kLogChannel, message);
}
