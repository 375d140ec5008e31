#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "savedata/S3Uploader.h"
#include "services/MotoServer.h"
#include "services/S3ObjectStorage.h"
#include "services/ScriptedHttpServer.h"

namespace {

std::string Text(const std::optional<std::vector<uint8_t>>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

// Polls once a "frame" as a caller would; the worker's real network time passes between frames.
S3Uploader::Result PollUntilDone(S3Uploader& uploader) {
  for (int frame = 0; frame < 20'000'000; ++frame) {
    const auto result = uploader.lastResult();
    if (result != S3Uploader::Result::None) return result;
    std::this_thread::yield();
  }
  return S3Uploader::Result::None;
}

// The retry wait on a test clock: it moves the clock and runs a hook, without sleeping.
struct TestClock {
  std::vector<float> waits;
  float seconds = 0;
  std::function<void(size_t)> onWait;
  S3Uploader::RetryWait wait() {
    return [this](float s) {
      waits.push_back(s);
      seconds += s;
      if (onWait) onWait(waits.size());
    };
  }
};

class S3UploaderTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetConsole(false); }
  void TearDown() override { eng::ResetProcessStatics(); }

  void ExpectNoLineNames(const eng::LogCapture& capture, const std::string& text) {
    for (const auto& e : capture.entries()) EXPECT_EQ(e.message.find(text), std::string::npos) << e.message;
  }

  test::MotoServer moto_;
  TestClock clock_;
};

TEST_F(S3UploaderTest, FourRequestsAgainstMoto) {
  if (!test::MotoServer::available()) GTEST_SKIP() << "moto_server is not on PATH: the S3 tests need it";
  ASSERT_TRUE(moto_.Start());
  ASSERT_TRUE(moto_.CreateBucket());
  eng::LogCapture capture;
  auto uploader = std::make_unique<S3Uploader>(ObjectStorage::Create(moto_.config()), clock_.wait());
  EXPECT_EQ(uploader->lastResult(), S3Uploader::Result::None);

  std::istringstream container(std::string("\x01\0\0\0container bytes", 19));
  uploader->Upload(S3Uploader::MakeActiveFileKey("user-pass"), container);
  EXPECT_EQ(PollUntilDone(*uploader), S3Uploader::Result::Successed);
  uploader->Copy(S3Uploader::MakeActiveFileKey("user-pass"), S3Uploader::MakeInactiveFileKey("user-pass"));
  EXPECT_EQ(PollUntilDone(*uploader), S3Uploader::Result::Successed);
  uploader->Download(S3Uploader::MakeInactiveFileKey("user-pass"));
  EXPECT_EQ(PollUntilDone(*uploader), S3Uploader::Result::Successed);
  EXPECT_EQ(Text(uploader->lastDownloadData()), container.str());
  uploader->Delete(S3Uploader::MakeActiveFileKey("user-pass"));
  EXPECT_EQ(PollUntilDone(*uploader), S3Uploader::Result::Successed);
  EXPECT_TRUE(clock_.waits.empty());
  for (const char* word : {"PutObjectAsync succeeded", "CopyObjectAsync succeeded", "GetObjectAsync succeeded",
                           "DeleteObjectAsync succeeded", "ResponseStream.Length:19"}) {
    EXPECT_EQ(capture.Count(word), 1) << word;
  }
  ExpectNoLineNames(capture, "user-pass");
  ExpectNoLineNames(capture, test::MotoServer::kBucket);
}

// The bucket appears during the second wait: two failed tries, then the third sends the whole
// container again although the caller's stream was read to its end by the first.
TEST_F(S3UploaderTest, TwoFailedTriesThenSuccessResendTheWholeContainer) {
  if (!test::MotoServer::available()) GTEST_SKIP() << "moto_server is not on PATH: the S3 tests need it";
  ASSERT_TRUE(moto_.Start());
  eng::LogCapture capture;
  clock_.onWait = [this](size_t n) {
    if (n == 2) {
      EXPECT_TRUE(moto_.CreateBucket());
    }
  };
  S3Uploader uploader(ObjectStorage::Create(moto_.config()), clock_.wait());
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(i * 31);
  std::istringstream container(bytes);
  uploader.Upload(S3Uploader::MakeCrashFileKey("20240102_030405_42"), container);
  EXPECT_EQ(PollUntilDone(uploader), S3Uploader::Result::Successed);
  EXPECT_EQ(clock_.waits, (std::vector<float>{1.0f, 1.0f}));
  EXPECT_FLOAT_EQ(clock_.seconds, 2.0f);
  EXPECT_EQ(capture.Count("PutObjectAsync"), 4);  // three tries and one success line
  EXPECT_EQ(capture.Count("Get Exception:\nNoSuchBucket (HTTP 404)"), 2);
  EXPECT_EQ(capture.Count("Retry:1"), 1);
  EXPECT_EQ(capture.Count("Retry:2"), 1);
  EXPECT_EQ(capture.Count("Retry:3"), 0);

  uploader.Download(S3Uploader::MakeCrashFileKey("20240102_030405_42"));
  EXPECT_EQ(PollUntilDone(uploader), S3Uploader::Result::Successed);
  EXPECT_EQ(Text(uploader.lastDownloadData()), bytes);
}

TEST_F(S3UploaderTest, MissingObjectFailsTenTimesTenSecondsApart) {
  if (!test::MotoServer::available()) GTEST_SKIP() << "moto_server is not on PATH: the S3 tests need it";
  ASSERT_TRUE(moto_.Start());
  ASSERT_TRUE(moto_.CreateBucket());
  eng::LogCapture capture;
  S3Uploader uploader(ObjectStorage::Create(moto_.config()), clock_.wait());
  uploader.Download(S3Uploader::MakeActiveFileKey("nobody-secret"));
  EXPECT_EQ(PollUntilDone(uploader), S3Uploader::Result::Failed);
  EXPECT_FALSE(uploader.lastDownloadData().has_value());
  EXPECT_EQ(clock_.waits.size(), 10u);  // the tenth failure waits too
  EXPECT_FLOAT_EQ(clock_.seconds, 10.0f);
  EXPECT_EQ(capture.Count("Get Exception:\nNoSuchKey (HTTP 404)"), 10);
  EXPECT_EQ(capture.Count("Retry:10"), 1);
  ExpectNoLineNames(capture, "nobody-secret");
}

// Empty bodies, cut connections and odd statuses are failed tries; the good reply after them wins.
TEST_F(S3UploaderTest, RepliesThatAreNotS3AreFailedTries) {
  test::ScriptedHttpServer server({
      "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n",
      "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short",
      "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n",
      "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nobject",
  });
  eng::LogCapture capture;
  S3Uploader uploader(
      std::make_unique<S3ObjectStorage>(server.endpoint(), "bkt", "us-east-1", AwsCredentials{"id", "s", ""}),
      clock_.wait());
  uploader.Download(S3Uploader::MakeActiveFileKey("k"));
  EXPECT_EQ(PollUntilDone(uploader), S3Uploader::Result::Successed);
  EXPECT_EQ(Text(uploader.lastDownloadData()), "object");
  EXPECT_EQ(clock_.waits.size(), 3u);
  EXPECT_EQ(capture.Count("response stream is zero length"), 1);
  EXPECT_EQ(capture.Count("Get Exception:\n"), 1);
  EXPECT_EQ(capture.Count("receieved error ServiceUnavailable"), 1);
  EXPECT_EQ(capture.Count("ResponseStream.Length:6"), 1);
}

}  // namespace
