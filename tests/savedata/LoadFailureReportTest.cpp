/*
 * Follows a load-failure report from the save folder to the storage server. The report packs the
 * files into an encrypted container in the cache folder, uploads it under a code made from the
 * time and a random number, and is polled until its worker ends. The fixture fixes the clock, time
 * zone and random seed so that the code can be predicted. Server settings must be in place before
 * the report is created, because the tests only poll afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/sys/FakeWallClock.h"
#include "engine/sys/TimeZone.h"
#include "engine/test/EngineTest.h"
#include "savedata/BackupContainer.h"
#include "savedata/Crypto.h"
#include "savedata/CryptoKeys.h"
#include "savedata/LoadFailureReport.h"
#include "services/MotoServer.h"
#include "services/ScriptedHttpServer.h"
#include "services/Settings.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LoadFailureReportTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fs::remove_all(root_);
    fs::create_directories(data_);
    fs::create_directories(cache_);
    // Plain text, not a valid record: the report has to pack the bytes without trying to load
    // them.
    std::ofstream(data_ / "Daza.sd", std::ios::binary) << "damaged game record";
    std::ofstream(data_ / "Kiccho.sd", std::ios::binary) << "language";
    // Nine hours ahead of UTC turns the fixed time 03:04:05 into 12:04:05, the local time that
    // appears in the report code.
    eng::sys::TimeZone::slot().Install(eng::sys::TimeZone::Fixed(eng::sys::TimeSpan::FromHours(9)));
    eng::sys::WallClock::slot().Install(std::make_shared<eng::sys::FakeWallClock>(
        eng::sys::DateTime(2024, 1, 2, 3, 4, 5, eng::sys::DateTimeKind::Utc)));
    eng::Random::InitState(7);
    Settings::instance().Set("BackupDataCryptoKey", "backup-key-for-tests-0123456789a");
  }
  void TearDown() override {
    // The error code overload keeps a failed clean-up from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(root_, ec);
    EngineTest::TearDown();
  }
  S3Uploader* Client() {
    S3Uploader* uploader = S3Uploader::CreateInstance();
    // Waits between tries are added up instead of slept, which keeps the retry test fast and lets
    // it check the total.
    uploader->SetRetryWait([this](float s) { waited_ += s; });
    return uploader;
  }
  void PollUntilDone(LoadFailureReport& report) {
    StepUntilWorkerDone([&] { return report.Poll(); });
  }
  static std::string ExpectedCode() {
    // Draws the number the report will draw, then seeds again so that the report's own draw gives
    // the same value. Call it before the report is created.
    eng::Random::InitState(7);
    const std::string code = "20240102_120405_" + std::to_string(eng::Random::Range(0, 2147483647));
    eng::Random::InitState(7);
    return code;
  }

  // The process id keeps parallel runs apart. The order of these members matters: the two folders
  // below are built from this path.
  fs::path root_ = fs::temp_directory_path() / ("loadfail_" + std::to_string(::getpid()));
  fs::path data_ = root_ / "data";
  fs::path cache_ = root_ / "cache";
  float waited_ = 0;
};

TEST_F(LoadFailureReportTest, ErrorTextUsesTheLinkSafeAlphabet) {
  // Ordinary Base64 would give +/8= here. Only the characters for 62 and 63 are replaced, by - and
  // _, and the padding stays.
  EXPECT_EQ(LoadFailureReport::EncodeErrorText("\xfb\xff"), "-_8=");
  EXPECT_EQ(LoadFailureReport::EncodeErrorText("load1-1\n"), "bG9hZDEtMQo=");
  EXPECT_EQ(LoadFailureReport::EncodeErrorText(""), "");
}

TEST_F(LoadFailureReportTest, SaveFilesGoUnderTheCrashKey) {
  if (!test::MotoServer::available()) GTEST_SKIP() << "moto_server is not on PATH: the S3 tests need it";
  test::MotoServer moto;
  ASSERT_TRUE(moto.Start());
  ASSERT_TRUE(moto.CreateBucket());
  const std::string code = ExpectedCode();
  moto.UseInSettings();
  LoadFailureReport report(data_, cache_, Client());
  EXPECT_EQ(report.reportCode(), code);
  PollUntilDone(report);
  EXPECT_TRUE(report.uploadDone());
  // The uploader's object is gone only after one more step, not as soon as the report is done.
  Step();
  EXPECT_EQ(Find("s3uploader"), nullptr);

  const auto stored = ObjectStorage::Create(moto.config())->Get("c/" + code);
  EXPECT_EQ(stored.body, ReadText(cache_ / "__upload"));
  // The damaged files as they are, which a restore would refuse.
  const auto plain =
      Crypto::Decrypt(std::vector<uint8_t>(stored.body.begin(), stored.body.end()), CryptoKeys::BackupDataKey());
  ASSERT_TRUE(plain);
  std::vector<BackupContainer::Item> items;
  ASSERT_EQ(BackupContainer::Read(*plain, items), BackupContainer::Result::Ok);
  EXPECT_EQ(items[0].data, std::vector<uint8_t>({'d', 'a', 'm', 'a', 'g', 'e', 'd', ' ', 'g', 'a', 'm', 'e', ' ', 'r',
                                                 'e', 'c', 'o', 'r', 'd'}));
  EXPECT_EQ(ReadText(data_ / "Daza.sd"), "damaged game record");  // the report never changes the saves
}

// Each of the ten tries carries the whole container; the report then says nothing was uploaded.
TEST_F(LoadFailureReportTest, FailedUploadIsReportedAfterTenWholeTries) {
  // One scripted answer serves all ten requests, so every try fails in the same way.
  test::ScriptedHttpServer server({"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n"});
  test::UseS3Endpoint(server.endpoint(), "bkt");
  LoadFailureReport report(data_, cache_, Client());
  PollUntilDone(report);
  EXPECT_FALSE(report.uploadDone());
  EXPECT_FLOAT_EQ(waited_, 10.0f);
  const std::string container = ReadText(cache_ / "__upload");
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 10u);
  for (const auto& request : requests) {
    EXPECT_EQ(request.rfind("PUT /bkt/c/" + report.reportCode() + " ", 0), 0u);
    // The body must be the whole container each time: a retry that continued from where the last
    // one stopped reading would send less.
    EXPECT_TRUE(request.ends_with("\r\n\r\n" + container));
  }
}

TEST_F(LoadFailureReportTest, FailedPackingUploadsNothing) {
  test::ScriptedHttpServer server({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
  fs::remove_all(cache_);
  // A plain file in place of the folder makes it impossible to create the container there.
  std::ofstream(cache_) << "a file where the cache folder should be";
  test::UseS3Endpoint(server.endpoint(), "bkt");
  LoadFailureReport report(data_, cache_, Client());
  // With nothing packed there is no upload to wait for, so the first poll already reports the end.
  // The server would have answered 200, so the missing success comes from the packing alone.
  EXPECT_TRUE(report.Poll());
  EXPECT_FALSE(report.uploadDone());
  EXPECT_EQ(log().Count("ZipExsistingData failed."), 1);
  Step();
  EXPECT_EQ(Find("s3uploader"), nullptr);
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
