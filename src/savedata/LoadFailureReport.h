#pragma once
// The upload of the load-failure report: packs the save files into the cache folder's "__upload"
// and stores them under "c/" + the report code, which the support mail then names. The report's
// questions, its mail and the quit after it wrap this.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "savedata/BackupContainer.h"
#include "savedata/S3Uploader.h"

class LoadFailureReport {
 public:
  // The channel of the lines that tell the person what failed and where the report went.
  static constexpr std::string_view kLogChannel = "LoadFailure";

  // The local date-time "yyyyMMdd_HHmmss" + "_" + a draw of the shared generator below 2,147,483,647.
  static std::string MakeReportCode();
  // UTF-8 in Base64 with "-" and "_" for "+" and "/", the "=" padding kept.
  static std::string EncodeErrorText(std::string_view text);

  // Packs (encrypted) and starts the upload on the given client (S3Uploader::CreateInstance); when
  // packing fails nothing is uploaded.
  LoadFailureReport(const std::filesystem::path& saveFolder, const std::filesystem::path& cacheFolder,
                    S3Uploader* uploader);

  // Once a frame: true when the upload is over; the client's object is destroyed then.
  bool Poll();

  const std::string& reportCode() const { return reportCode_; }
  // The upload went through (known once Poll gave true).
  bool uploadDone() const { return uploadDone_; }
  // For the person (known once Poll gave true): where the packed save files are and whether and
  // where they were uploaded. Names no object key or bucket.
  std::string OutcomeText() const;
  // Where the save files were packed for the upload; empty when packing failed.
  const std::filesystem::path& packedFile() const { return packedFile_; }

 private:
  void RemoveClient();

  std::string reportCode_;
  std::filesystem::path packedFile_;  // empty when packing failed
  eng::Ref<S3Uploader> uploader_;     // none once removed, or when its scene went away
  bool uploadDone_ = false;
};
