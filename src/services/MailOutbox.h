#pragma once
// The desktop stand-in for the platform's mail composer: a "mailto:" link is logged on the "mail"
// channel and written as one file into the outbox folder under the data folder.
#include <filesystem>
#include <string>
#include <vector>

class MailOutbox {
 public:
  static MailOutbox& instance();
  // False when the file could not be written (logged); the link was logged either way.
  bool Open(const std::string& mailtoLink);
  // <data folder>/outbox
  static std::filesystem::path folder();
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};
