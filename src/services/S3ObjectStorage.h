#pragma once
// The S3 REST client: path-style requests signed with AWS Signature Version 4.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/codec/Http.h"
#include "services/AwsSigV4.h"
#include "services/ObjectStorage.h"

class S3ObjectStorage final : public ObjectStorage {
 public:
  // Seconds since 1970 in UTC; the signing time.
  using UtcClock = std::function<int64_t()>;

  S3ObjectStorage(std::string endpoint, std::string bucket, std::string region, AwsCredentials credentials,
                  UtcClock clock = {});

  Reply Put(const std::string& key, std::string_view bytes) override;
  Reply Get(const std::string& key) override;
  Reply Copy(const std::string& srcKey, const std::string& destKey) override;
  Reply Delete(const std::string& key) override;

  // Learned from a RequestTimeTooSkewed reply: server time minus the clock's time.
  int64_t clockSkewSeconds() const { return skew_.load(); }

 private:
  enum class Check : int32_t { Status, CopyResult };
  Reply Send(const char* method, const std::string& key, std::string body,
             std::vector<std::pair<std::string, std::string>> headers, Check check);
  std::string ObjectPath(const std::string& key) const;

  std::string endpoint_;
  std::string bucket_;
  std::string region_;
  AwsCredentials credentials_;
  UtcClock clock_;
  std::atomic<int64_t> skew_{0};
};
