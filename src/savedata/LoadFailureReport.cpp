/*
 * Packs the save files and uploads them under a fresh report code. The constructor does the
 * packing and starts the upload, Poll watches the client until it has a result, and OutcomeText
 * then puts the outcome into words. An empty packedFile_ marks a failed packing, and an empty
 * uploader_ means that there is nothing left to wait for.
 */
#include "savedata/LoadFailureReport.h"

#include <fstream>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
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
                                     S3Uploader* uploader)
    : reportCode_(MakeReportCode()), uploader_(uploader) {
  const std::filesystem::path upload = cacheFolder / "__upload";
  if (!BackupContainer::ZipExsistingData(saveFolder, upload, true, BackupContainer::Packing::AsFound)) {
    RemoveClient();
    return;
  }
  std::ifstream file(upload, std::ios::binary);
  if (!file.is_open()) {
    RemoveClient();
    return;
  }
  // Set only once the packed file exists and opens, since OutcomeText takes an empty path as
  // failed packing.
  packedFile_ = upload;
  uploader_->Upload(S3Uploader::MakeCrashFileKey(reportCode_), file);
}

bool LoadFailureReport::Poll() {
  // Also ends the wait after failed packing or when the client went away with its scene;
  // uploadDone_ then stays false.
  if (!uploader_) return true;
  const S3Uploader::Result result = uploader_->lastResult();
  if (result == S3Uploader::Result::None) return false;
  // Read from the result before RemoveClient destroys the client that gave it.
  uploadDone_ = result != S3Uploader::Result::Failed;
  RemoveClient();
  return true;
}

std::string LoadFailureReport::OutcomeText() const {
  if (packedFile_.empty())
    return "load-failure report " + reportCode_ + ": the save files could not be packed, nothing was uploaded";
  const std::string packed = "load-failure report " + reportCode_ + ": save files packed into " + packedFile_.string();
  if (!uploadDone_) return packed + "; the upload failed";
  const ObjectStorageConfig store = ObjectStorage::ConfigFromSettings();
  return packed + "; uploaded to the cloud storage " +
         (store.endpoint.empty() ? "folder " + store.folder.string() : "at " + store.endpoint);
}

// Clearing the reference makes later calls to Poll return true at once.
void LoadFailureReport::RemoveClient() {
  if (S3Uploader* uploader = uploader_.get()) eng::Destroy(uploader->gameObject());
  uploader_ = nullptr;
}
