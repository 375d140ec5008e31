#pragma once
// The desktop stand-in for the platform's share sheet: the shared file is recorded, logged on the
// "share" channel and copied into the outbox folder under the data folder.
#include <string>
#include <vector>

class ShareSheet {
 public:
  static ShareSheet& instance();
  // False when the file could not be copied (logged); it was recorded either way.
  bool Share(const std::string& filePath);
  const std::vector<std::string>& shared() const { return shared_; }

 private:
  std::vector<std::string> shared_;
};
