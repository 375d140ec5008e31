#pragma once
// The cloud-storage client of the data transfer and the load-failure report: one request at a time
// on a worker thread, each tried up to RetryCount times RetryInterval apart. The caller polls
// lastResult once a frame; the worker's log lines come out on the polling thread. Each flow makes
// its own client on a scene object of its own and destroys that object when it is done.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "services/ObjectStorage.h"

class S3Uploader : public eng::Component {
  ENG_COMPONENT(S3Uploader)

 public:
  enum class Result : int32_t { None = 0, Successed = 1, Failed = 2 };

  static constexpr int32_t RetryCount = 10;
  static constexpr float RetryInterval = 1.0f;

  // The wait between two tries, run on the worker thread. Tests pass one that moves their clock.
  using RetryWait = std::function<void(float seconds)>;

  // A new scene object "s3uploader" carrying one client.
  static S3Uploader* CreateInstance();

  // The client of the store the settings name.
  S3Uploader();
  ~S3Uploader() override;

  // Before the first request.
  void SetRetryWait(RetryWait wait) { wait_ = std::move(wait); }

  static std::string MakeActiveFileKey(std::string_view text) { return "a/" + std::string(text); }
  static std::string MakeInactiveFileKey(std::string_view text) { return "b/" + std::string(text); }
  static std::string MakeCrashFileKey(std::string_view text) { return "c/" + std::string(text); }

  // The stream is read whole now, so every try sends all of it.
  void Upload(const std::string& key, std::istream& stream);
  void Download(const std::string& key);
  void Copy(const std::string& srcKey, const std::string& destKey);
  void Delete(const std::string& key);

  Result lastResult();
  // The object of the last successful download; none while a request runs.
  const std::optional<std::vector<uint8_t>>& lastDownloadData() const;

 private:
  enum class Kind : int32_t { Put, Get, Copy, Delete };
  void Start(Kind kind, std::string key, std::string destKey);
  void Run(Kind kind, const std::string& key, const std::string& destKey);
  void Emit(eng::LogLevel level, std::string message);
  void FlushLog();

  std::unique_ptr<ObjectStorage> storage_;
  RetryWait wait_;
  std::thread worker_;
  std::atomic<Result> result_{Result::None};
  std::atomic<bool> cancel_{false};
  std::string uploadBytes_;
  std::optional<std::vector<uint8_t>> lastDownloadData_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::pair<eng::LogLevel, std::string>> pendingLog_;
};
