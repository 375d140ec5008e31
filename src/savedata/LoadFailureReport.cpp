#include "savedata/LoadFailureReport.h"

#include <fstream>

#include "engine/random/Random.h"
#include "engine/sys/Base64.h"
#include "engine/sys/DateTime.h"

std::string LoadFailureReport::MakeReportCode() {
  return eng::sys::DateTime::Now().ToString("yyyyMMdd_HHmmss") + "_" +
         std::to_string(eng::Random::Range(0, 2147483647));
}

std::string LoadFailureReport::EncodeErrorText(std::string_view text) {
  return eng::sys::Base64::Encode(text, eng::sys::Base64::Alphabet::UrlSafe);
}

LoadFailureReport::LoadFailureReport(const std::filesystem::path& saveFolder, const std::filesystem::path& cacheFolder,
                                     std::unique_ptr<S3Uploader> uploader)
    : reportCode_(MakeReportCode()), uploader_(std::move(uploader)) {
  const std::filesystem::path upload = cacheFolder / "__upload";
  if (!BackupContainer::ZipExsistingData(saveFolder, upload, true)) {
    uploader_.reset();
    return;
  }
  std::ifstream file(upload, std::ios::binary);
  if (!file.is_open()) {
    uploader_.reset();
    return;
  }
  uploader_->Upload(S3Uploader::MakeCrashFileKey(reportCode_), file);
}

bool LoadFailureReport::Poll() {
  if (!uploader_) return true;
  const S3Uploader::Result result = uploader_->lastResult();
  if (result == S3Uploader::Result::None) return false;
  uploadDone_ = result != S3Uploader::Result::Failed;
  uploader_.reset();
  return true;
}
