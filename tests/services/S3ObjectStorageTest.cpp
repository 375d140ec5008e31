#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/ProcessStatic.h"
#include "services/MotoServer.h"
#include "services/S3ObjectStorage.h"
#include "services/ScriptedHttpServer.h"

namespace {

namespace fs = std::filesystem;

std::string AllByteValues() {
  std::string bytes;
  for (int round = 0; round < 40; ++round) {
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>((b * 7 + round) & 0xff);
  }
  return bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class S3ObjectStorageMotoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::MotoServer::available()) GTEST_SKIP() << "moto_server is not on PATH: the S3 tests need it";
    ASSERT_TRUE(moto_.Start()) << "moto_server did not answer";
    ASSERT_TRUE(moto_.CreateBucket());
    folder_ = fs::temp_directory_path() / ("s3test_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    moto_.Stop();
    std::error_code ec;
    fs::remove_all(folder_, ec);
    eng::ResetProcessStatics();
  }

  test::MotoServer moto_;
  fs::path folder_;
};

TEST_F(S3ObjectStorageMotoTest, PutGetCopyDelete) {
  const auto storage = ObjectStorage::Create(moto_.config());
  const std::string bytes = AllByteValues();
  EXPECT_EQ(storage->Put("a/user-pass word", bytes).status, 200);
  const auto got = storage->Get("a/user-pass word");
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, bytes);

  const auto copied = storage->Copy("a/user-pass word", "b/user-pass word");
  EXPECT_EQ(copied.status, 200);
  EXPECT_TRUE(copied.error.empty()) << copied.error;
  EXPECT_EQ(storage->Get("b/user-pass word").body, bytes);

  EXPECT_EQ(storage->Delete("a/user-pass word").status, 204);
  const auto missing = storage->Get("a/user-pass word");
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.error, "NoSuchKey (HTTP 404)");  // no key in the text
  EXPECT_EQ(storage->Copy("a/user-pass word", "c/x").error, "NoSuchKey (HTTP 404)");

  const auto wrongBucket = ObjectStorage::Create(moto_.config("no-such-bucket"))->Put("a/x", "1");
  EXPECT_EQ(wrongBucket.error, "NoSuchBucket (HTTP 404)");
}

// boto3 reads what we stored, byte for byte, and we read what it stored; our object is private.
TEST_F(S3ObjectStorageMotoTest, CrossCheckWithBoto3) {
  static const char* kScript = R"(
import os, sys, boto3
s3 = boto3.client("s3", endpoint_url=os.environ["MOTO_ENDPOINT"])
mode, bucket, key, path = sys.argv[1:5]
if mode == "get":
    acl = s3.get_object_acl(Bucket=bucket, Key=key)
    if [g["Permission"] for g in acl["Grants"]] != ["FULL_CONTROL"]: sys.exit(3)
    open(path, "wb").write(s3.get_object(Bucket=bucket, Key=key)["Body"].read())
else:
    s3.put_object(Bucket=bucket, Key=key, Body=open(path, "rb").read())
)";
  const auto storage = ObjectStorage::Create(moto_.config());
  const std::string ours = AllByteValues();
  ASSERT_EQ(storage->Put("a/ours", ours).status, 200);
  ASSERT_EQ(moto_.Python(kScript, {"get", test::MotoServer::kBucket, "a/ours", (folder_ / "ours").string()}), 0);
  EXPECT_EQ(ReadFile(folder_ / "ours"), ours);

  std::string theirs = ours;
  std::reverse(theirs.begin(), theirs.end());
  std::ofstream(folder_ / "theirs", std::ios::binary) << theirs;
  ASSERT_EQ(moto_.Python(kScript, {"put", test::MotoServer::kBucket, "c/theirs", (folder_ / "theirs").string()}), 0);
  EXPECT_EQ(storage->Get("c/theirs").body, theirs);
}

// Replies no S3 server sends come back as errors or as the bare status, never as an object.
TEST(S3ObjectStorageRepliesTest, RepliesThatAreNotS3) {
  struct Case {
    const char* name;
    std::string reply;
    bool copy;
    int32_t status;
    std::string error;  // empty: only the status tells
  };
  const std::string errorXml =
      "<?xml version=\"1.0\"?><Error><Code>AccessDenied</Code><Message>no</Message>"
      "<Key>a/secret-pass</Key><BucketName>bkt</BucketName></Error>";
  const Case cases[] = {
      {"server error without body", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n", false, 500, ""},
      {"redirect", "HTTP/1.1 302 Found\r\nLocation: http://elsewhere/\r\nContent-Length: 0\r\n\r\n", false, 302, ""},
      {"error body names the key",
       "HTTP/1.1 403 Forbidden\r\nContent-Length: " + std::to_string(errorXml.size()) + "\r\n\r\n" + errorXml, false,
       403, "AccessDenied (HTTP 403)"},
      {"cut connection", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part", false, 200, "*"},
      {"no reply at all", "", false, 0, "*"},
      {"copy without result", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true, 200, "malformed copy reply"},
      {"copy failing after 200",
       "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(errorXml.size()) + "\r\n\r\n" + errorXml, true, 200,
       "AccessDenied (in a copy reply)"},
  };
  for (const Case& c : cases) {
    test::ScriptedHttpServer server({c.reply});
    S3ObjectStorage storage(server.endpoint(), "bkt", "us-east-1", {"id", "secret", ""});
    const auto reply = c.copy ? storage.Copy("a/secret-pass", "b/secret-pass") : storage.Get("a/secret-pass");
    EXPECT_EQ(reply.status, c.status) << c.name;
    EXPECT_TRUE(reply.body.empty()) << c.name;
    if (c.error == "*") {
      EXPECT_FALSE(reply.error.empty()) << c.name;
    } else {
      EXPECT_EQ(reply.error, c.error) << c.name;
    }
    EXPECT_EQ(reply.error.find("secret"), std::string::npos) << c.name;
  }
}

TEST(S3ObjectStorageRepliesTest, LearnsTheServerClockFromASkewReply) {
  const std::string body = "<Error><Code>RequestTimeTooSkewed</Code></Error>";
  test::ScriptedHttpServer server({"HTTP/1.1 403 Forbidden\r\nDate: Tue, 02 Jan 2024 04:04:05 GMT\r\nContent-Length: " +
                                       std::to_string(body.size()) + "\r\n\r\n" + body,
                                   "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
  // The device clock stands one hour behind the server at 2024-01-02 03:04:05 UTC.
  S3ObjectStorage storage(server.endpoint(), "bkt", "us-east-1", {"id", "secret", ""},
                          [] { return int64_t{1704164645}; });
  EXPECT_EQ(storage.Put("a/x", "1").error, "RequestTimeTooSkewed (HTTP 403)");
  EXPECT_EQ(storage.clockSkewSeconds(), 3600);
  EXPECT_EQ(storage.Put("a/x", "1").status, 200);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NE(requests[0].find("x-amz-date: 20240102T030405Z"), std::string::npos);
  EXPECT_NE(requests[1].find("x-amz-date: 20240102T040405Z"), std::string::npos);
  EXPECT_NE(requests[1].find("x-amz-acl: private"), std::string::npos);
}

TEST(S3ObjectStorageRepliesTest, RefusesKeysThatAreNotPlainObjectKeys) {
  test::ScriptedHttpServer server({"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"});
  S3ObjectStorage storage(server.endpoint(), "bkt", "us-east-1", {"id", "secret", ""});
  for (const char* key : {"", "a/../x", "/a", "a//b", "a/./b", "a\\b", "a/\x01"}) {
    EXPECT_FALSE(storage.Get(key).error.empty()) << key;
  }
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
