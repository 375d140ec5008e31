#pragma once
// AWS Signature Version 4 for requests to an S3-compatible store (HMAC-SHA256).
#include <string>
#include <string_view>

#include "engine/codec/Http.h"

struct AwsCredentials {
  std::string accessKeyId;
  std::string secretAccessKey;
  std::string sessionToken;  // empty unless the credentials are temporary
};

class AwsSigV4 {
 public:
  static std::string Sha256Hex(std::string_view data);
  static std::string HmacSha256(std::string_view key, std::string_view data);
  static std::string Hex(std::string_view bytes);
  // Percent-encodes everything but A-Z a-z 0-9 - _ . ~ (and "/" unless encodeSlash).
  static std::string UriEncode(std::string_view text, bool encodeSlash);

  // kSigning of the derivation: date is "yyyyMMdd".
  static std::string SigningKey(std::string_view secretAccessKey, std::string_view date, std::string_view region,
                                std::string_view service);

  // The canonical request of a request whose headers are all to be signed (names any case).
  // The URL's path must already be URI-encoded; its query is sorted and re-encoded here.
  static std::string CanonicalRequest(const eng::codec::HttpRequest& request, std::string_view payloadHash);

  // Adds host, x-amz-date, x-amz-content-sha256 (and x-amz-security-token) and the Authorization
  // header; amzDate is "yyyyMMddTHHmmssZ" in UTC.
  static void Sign(eng::codec::HttpRequest& request, const AwsCredentials& credentials, std::string_view region,
                   std::string_view service, std::string_view amzDate);
};
