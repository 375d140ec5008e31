#include <gtest/gtest.h>

#include "engine/core/ProcessStatic.h"
#include "services/AwsSigV4.h"

namespace {

class AwsSigV4Test : public ::testing::Test {
 protected:
  void TearDown() override { eng::ResetProcessStatics(); }
};

TEST_F(AwsSigV4Test, SigningKeyMatchesThePublishedDerivation) {
  const std::string key =
      AwsSigV4::SigningKey("wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY", "20120215", "us-east-1", "iam");
  EXPECT_EQ(AwsSigV4::Hex(key), "f4780e2d9f65fa895f9c67b32ce1baf0b0d8a43505a000a1a9e090d414db404d");
}

TEST_F(AwsSigV4Test, PublishedS3GetExample) {
  eng::codec::HttpRequest request;
  request.url = "https://examplebucket.s3.amazonaws.com/test.txt";
  request.headers = {{"Range", "bytes=0-9"}};
  AwsSigV4::Sign(request, {"AKIAIOSFODNN7EXAMPLE", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY", ""}, "us-east-1", "s3",
                 "20130524T000000Z");
  EXPECT_EQ(request.headers.back().second,
            "AWS4-HMAC-SHA256 Credential=AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/aws4_request, "
            "SignedHeaders=host;range;x-amz-content-sha256;x-amz-date, "
            "Signature=f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41");
}

// A path-style upload with a port and a key that needs escaping, worked out by hand.
TEST_F(AwsSigV4Test, PathStylePutWithPortAndEscapedKey) {
  eng::codec::HttpRequest request;
  request.method = "PUT";
  request.url = "http://127.0.0.1:9000/scalegrove/" + AwsSigV4::UriEncode("a/user name-p@ss", false);
  request.body = "hello";
  request.headers = {{"Content-Type", "application/octet-stream"}, {"x-amz-acl", "private"}};
  AwsSigV4::Sign(request, {"AKIDEXAMPLE", "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY", ""}, "ap-northeast-1", "s3",
                 "20240102T030405Z");

  const std::string payload = "2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824";
  eng::codec::HttpRequest unsigned_ = request;
  unsigned_.headers.pop_back();
  EXPECT_EQ(AwsSigV4::CanonicalRequest(unsigned_, payload),
            "PUT\n/scalegrove/a/user%20name-p%40ss\n\n"
            "content-type:application/octet-stream\nhost:127.0.0.1:9000\nx-amz-acl:private\n"
            "x-amz-content-sha256:" +
                payload +
                "\nx-amz-date:20240102T030405Z\n\n"
                "content-type;host;x-amz-acl;x-amz-content-sha256;x-amz-date\n" +
                payload);
  EXPECT_EQ(request.headers.back().second,
            "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20240102/ap-northeast-1/s3/aws4_request, "
            "SignedHeaders=content-type;host;x-amz-acl;x-amz-content-sha256;x-amz-date, "
            "Signature=3af17eee5e89445f66e64428be6390cd7bc1eb1647b222af65d7edc4ec04ff9d");
}

TEST_F(AwsSigV4Test, CanonicalFormsOfQueryHeadersAndDefaultPorts) {
  eng::codec::HttpRequest request;
  request.url = "https://Example.com:443?b=2&a=1&c";
  request.headers = {{"X-Multi", "  one   two "}, {"x-multi", "three"}};
  EXPECT_EQ(AwsSigV4::CanonicalRequest(request, "UNSIGNED"),
            "GET\n/\na=1&b=2&c=\nx-multi:one two,three\n\nx-multi\nUNSIGNED");
  AwsSigV4::Sign(request, {"id", "secret", "token"}, "r", "s3", "20240102T030405Z");
  EXPECT_EQ(request.headers[2], (std::pair<std::string, std::string>{"Host", "example.com"}));
  EXPECT_NE(request.headers.back().second.find("x-amz-security-token"), std::string::npos);
  EXPECT_EQ(AwsSigV4::UriEncode("a b/ü~", true), "a%20b%2F%C3%BC~");
}

}  // namespace
