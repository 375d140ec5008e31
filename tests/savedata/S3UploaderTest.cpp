#include <gtest/gtest.h>

#include <future>
#include <sstream>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/test/EngineTest.h"
#include "savedata/S3Uploader.h"
#include "services/MotoServer.h"
#include "services/ScriptedHttpServer.h"

namespace {

std::string Text(const std::optional<std::vector<uint8_t>>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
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

class S3UploaderTest : public eng::test::EngineTest {
 protected:
  S3Uploader* Client() {
    S3Uploader* uploader = S3Uploader::CreateInstance();
    uploader->SetRetryWait(clock_.wait());
    return uploader;
  }
  // Polls once a frame as a caller does; the worker's real network time passes between frames.
  S3Uploader::Result Finish(S3Uploader* uploader) {
    S3Uploader::Result result = S3Uploader::Result::None;
    StepUntilWorkerDone([&] { return (result = uploader->lastResult()) != S3Uploader::Result::None; });
    return result;
  }
  void ExpectNoLineNames(const std::string& text) {
    for (const auto& e : log().entries()) EXPECT_EQ(e.message.find(text), std::string::npos) << e.message;
  }

  test::MotoServer moto_;
  TestClock clock_;
};

TEST_F(S3UploaderTest, FourRequestsAgainstMoto) {
  if (!test::MotoServer::available()) GTEST_SKIP() << "moto_server is not on PATH: the S3 tests need it";
  ASSERT_TRUE(moto_.Start());
  ASSERT_TRUE(moto_.CreateBucket());
  moto_.UseInSettings();
  S3Uploader* uploader = Client();
  EXPECT_EQ(uploader->gameObject()->name(), "s3uploader");
  EXPECT_EQ(uploader->lastResult(), S3Uploader::Result::None);

  std::istringstream container(std::string("\x01\0\0\0container bytes", 19));
  uploader->Upload(S3Uploader::MakeActiveFileKey("user-pass"), container);
  EXPECT_EQ(Finish(uploader), S3Uploader::Result::Successed);
  uploader->Copy(S3Uploader::MakeActiveFileKey("user-pass"), S3Uploader::MakeInactiveFileKey("user-pass"));
  EXPECT_EQ(Finish(uploader), S3Uploader::Result::Successed);
  uploader->Download(S3Uploader::MakeInactiveFileKey("user-pass"));
  EXPECT_EQ(Finish(uploader), S3Uploader::Result::Successed);
  EXPECT_EQ(Text(uploader->lastDownloadData()), container.str());
  uploader->Delete(S3Uploader::MakeActiveFileKey("user-pass"));
  EXPECT_EQ(Finish(uploader), S3Uploader::Result::Successed);
  EXPECT_TRUE(clock_.waits.empty());
  for (const char* word : {"PutObjectAsync succeeded", "CopyObjectAsync succeeded", "GetObjectAsync succeeded",
                           "DeleteObjectAsync succeeded", "ResponseStream.Length:19"}) {
    EXPECT_EQ(log().Count(word), 1) << word;
  }
  ExpectNoLineNames("user-pass");
  ExpectNoLineNames(test::MotoServer::kBucket);

  eng::Destroy(uploader->gameObject());
  Step();
  EXPECT_EQ(Find("s3uploader"), nullptr);
}

// The bucket appears during the second wait: two failed tries, then the third sends the whole
// container again although the caller's stream was read to its end by the first.
TEST_F(S3UploaderTest, TwoFailedTriesThenSuccessResendTheWholeContainer) {
  if (!test::MotoServer::available()) GTEST_SKIP() << "moto_server is not on PATH: the S3 tests need it";
  ASSERT_TRUE(moto_.Start());
  moto_.UseInSettings();
  clock_.onWait = [this](size_t n) {
    if (n == 2) {
      EXPECT_TRUE(moto_.CreateBucket());
    }
  };
  S3Uploader* uploader = Client();
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(i * 31);
  std::istringstream container(bytes);
  uploader->Upload(S3Uploader::MakeCrashFileKey("20240102_030405_42"), container);
  EXPECT_EQ(Finish(uploader), S3Uploader::Result::Successed);
  EXPECT_EQ(clock_.waits, (std::vector<float>{1.0f, 1.0f}));
  EXPECT_FLOAT_EQ(clock_.seconds, 2.0f);
  EXPECT_EQ(log().Count("PutObjectAsync"), 4);  // three tries and one success line
  EXPECT_EQ(log().Count("Get Exception:\nNoSuchBucket (HTTP 404)"), 2);
  EXPECT_EQ(log().Count("Retry:1"), 1);
  EXPECT_EQ(log().Count("Retry:2"), 1);
  EXPECT_EQ(log().Count("Retry:3"), 0);

  uploader->Download(S3Uploader::MakeCrashFileKey("20240102_030405_42"));
  EXPECT_EQ(Finish(uploader), S3Uploader::Result::Successed);
  EXPECT_EQ(Text(uploader->lastDownloadData()), bytes);
}

TEST_F(S3UploaderTest, MissingObjectFailsTenTimesTenSecondsApart) {
  if (!test::MotoServer::available()) GTEST_SKIP() << "moto_server is not on PATH: the S3 tests need it";
  ASSERT_TRUE(moto_.Start());
  ASSERT_TRUE(moto_.CreateBucket());
  moto_.UseInSettings();
  S3Uploader* uploader = Client();
  uploader->Download(S3Uploader::MakeActiveFileKey("nobody-secret"));
  EXPECT_EQ(Finish(uploader), S3Uploader::Result::Failed);
  EXPECT_FALSE(uploader->lastDownloadData().has_value());
  EXPECT_EQ(clock_.waits.size(), 10u);  // the tenth failure waits too
  EXPECT_FLOAT_EQ(clock_.seconds, 10.0f);
  EXPECT_EQ(log().Count("Get Exception:\nNoSuchKey (HTTP 404)"), 10);
  EXPECT_EQ(log().Count("Retry:10"), 1);
  ExpectNoLineNames("nobody-secret");
}

// Empty bodies, cut connections and odd statuses are failed tries; the good reply after them wins.
TEST_F(S3UploaderTest, RepliesThatAreNotS3AreFailedTries) {
  test::ScriptedHttpServer server({
      "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n",
      "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short",
      "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n",
      "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nobject",
  });
  test::UseS3Endpoint(server.endpoint(), "bkt");
  S3Uploader* uploader = Client();
  uploader->Download(S3Uploader::MakeActiveFileKey("k"));
  EXPECT_EQ(Finish(uploader), S3Uploader::Result::Successed);
  EXPECT_EQ(Text(uploader->lastDownloadData()), "object");
  EXPECT_EQ(clock_.waits.size(), 3u);
  EXPECT_EQ(log().Count("response stream is zero length"), 1);
  EXPECT_EQ(log().Count("Get Exception:\n"), 1);
  EXPECT_EQ(log().Count("receieved error ServiceUnavailable"), 1);
  EXPECT_EQ(log().Count("ResponseStream.Length:6"), 1);
}

// A request started while another runs is refused at once, and the frame goes on: the worker is
// held inside its first retry wait until the test lets it go.
TEST_F(S3UploaderTest, SecondRequestWhileOneRunsIsRefusedWithoutWaiting) {
  test::UseS3Endpoint("http://127.0.0.1:1", "bkt");  // nothing listens there
  std::promise<void> inWait;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  clock_.onWait = [&](size_t n) {
    if (n != 1) return;
    inWait.set_value();
    released.wait();
  };
  S3Uploader* uploader = Client();
  std::istringstream container("bytes");
  ASSERT_TRUE(uploader->Upload(S3Uploader::MakeActiveFileKey("k"), container));
  inWait.get_future().wait();

  EXPECT_FALSE(uploader->Download(S3Uploader::MakeActiveFileKey("k")));
  EXPECT_FALSE(uploader->Delete(S3Uploader::MakeActiveFileKey("k")));
  Step(3);
  EXPECT_EQ(uploader->lastResult(), S3Uploader::Result::None);
  EXPECT_EQ(log().Count("GetObjectAsync refused: the last request is still running"), 1);
  EXPECT_EQ(log().Count("DeleteObjectAsync refused: the last request is still running"), 1);
  EXPECT_EQ(log().Count("Download start"), 0);

  release.set_value();
  EXPECT_EQ(Finish(uploader), S3Uploader::Result::Failed);
  EXPECT_EQ(clock_.waits.size(), 10u);
  // Finished: the same client takes the next request.
  EXPECT_TRUE(uploader->Delete(S3Uploader::MakeActiveFileKey("k")));
  EXPECT_EQ(Finish(uploader), S3Uploader::Result::Failed);
  EXPECT_EQ(clock_.waits.size(), 20u);
}

// Removing the client while it waits between tries ends its worker at once, without a result.
TEST_F(S3UploaderTest, RemovedWhileWaitingEndsTheRequest) {
  test::UseS3Endpoint("http://127.0.0.1:1", "bkt");  // nothing listens there
  S3Uploader* uploader = S3Uploader::CreateInstance();
  std::istringstream container("bytes");
  uploader->Upload(S3Uploader::MakeActiveFileKey("k"), container);
  eng::Destroy(uploader->gameObject());
  Step();
  EXPECT_EQ(Find("s3uploader"), nullptr);
  EXPECT_LE(log().Count("Retry:"), 1);
}

}  // namespace
