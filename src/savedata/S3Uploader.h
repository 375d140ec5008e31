#pragma once
// The cloud-storage client of the data transfer and the load-failure report: one request at a time
// on a worker thread, each tried up to RetryCount times RetryInterval apart. The caller polls
// lastResult once a frame; the worker's log lines come out on the polling thread. A request started
// while another runs is refused at once, so the frame thread never waits for the worker. Each flow
// makes its own client on a scene object of its own and destroys that object when it is done.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/ObjectStorage.h"

class S3Uploader : public eng::Component {
  ENG_COMPONENT(S3Uploader)

 public:
  enum class Result : int32_t { None = 0, Successed = 1, Failed = 2 };

  static constexpr int32_t RetryCount = 10;
  static constexpr float RetryInterval = 1.0f;

  // The wait between two tries, run on the worker thread; by default a wait that removing the
  // client cuts short. Tests pass one that moves their clock.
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

  // Each starts a request and returns at once: false (logged) while the last one still runs.
  // The stream is read whole now, so every try sends all of it.
  bool Upload(const std::string& key, std::istream& stream);
  bool Download(const std::string& key);
  bool Copy(const std::string& srcKey, const std::string& destKey);
  bool Delete(const std::string& key);

  Result lastResult();
  // Polls the client once a frame until its request has ended; `succeeded` says how it went. A client
  // removed meanwhile ends the wait with `succeeded` false.
  static eng::Routine CoWaitForResult(eng::Ref<S3Uploader> client, bool& succeeded);
  // The object of the last successful download; none while a request runs.
  const std::optional<std::vector<uint8_t>>& lastDownloadData() const;

 private:
  enum class Kind : int32_t { Put, Get, Copy, Delete };
  struct Request {
    Kind kind = Kind::Put;
    std::string key;
    std::string destKey;
    std::string bytes;  // for Put
  };
  // False when a request is still running.
  bool Start(Request request);
  void Work(std::stop_token stop);
  Result Run(const Request& request, std::stop_token stop);
  void WaitBetweenTries(std::stop_token stop);
  void Emit(eng::LogLevel level, std::string message);
  void FlushLog();

  std::unique_ptr<ObjectStorage> storage_;
  RetryWait wait_;
  std::atomic<Result> result_{Result::None};
  std::atomic<bool> abort_{false};  // the storage's flag, raised by the stop request
  std::optional<std::vector<uint8_t>> lastDownloadData_;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<Request> request_;  // handed to the worker
  bool busy_ = false;               // from an accepted request until its result is set
  std::vector<std::pair<eng::LogLevel, std::string>> pendingLog_;
  std::jthread worker_;  // last: it stops and joins before the members it uses go
};
