/*
 * Acts as a social network kept in memory, with posts written to the mail outbox folder. Login and
 * Compose each use a scripted outcome when one is set and otherwise try to succeed, answering
 * through callbacks before they return. Compose appends the hashtags, has WriteToOutbox store the
 * files and records the post only after that has worked. It does not consult the session, so
 * checking isLoggedIn is up to the caller.
 */
#include "services/SocialPosting.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/WallClock.h"
#include "services/FileLayer.h"
#include "services/MailOutbox.h"

namespace {
constexpr const char* kFilePrefix = "file://";
constexpr int32_t kOutboxErrorCode = 500;
}  // namespace

SocialPosting& SocialPosting::instance() {
  static eng::ProcessStatic<SocialPosting> kit;
  return *kit;
}

void SocialPosting::Init() {
  initialized_ = true;
}

void SocialPosting::RestoreSession() {
  eng::Log::Write(eng::LogLevel::Info, "social", "no stored session");
}

void SocialPosting::Login(const std::function<void()>& onSuccess, const std::function<void(const Error&)>& onFailure) {
  const Outcome outcome = nextLogin_.value_or(Outcome::Success);
  // Used up before the callbacks run, so an outcome that a callback scripts for the next login is
  // not wiped here.
  nextLogin_.reset();
  eng::Log::Write(eng::LogLevel::Info, "social", "login");
  // A login scripted as cancelled never answers: the person leaves it through the progress dialog.
  if (outcome == Outcome::Success) {
    // Set before the callback, so isLoggedIn is already true inside it.
    session_ = true;
    // Calling an empty std::function throws, so the callbacks are tested first and a caller may
    // leave them out.
    if (onSuccess) onSuccess();
  } else if (outcome == Outcome::Failure && onFailure) {
    onFailure(Error{401, "login refused"});
  }
}

void SocialPosting::Compose(const std::string& imageUri, const std::string& text,
                            const std::vector<std::string>& hashtags,
                            const std::function<void(const std::string& postId)>& onSuccess,
                            const std::function<void(const Error&)>& onFailure, const std::function<void()>& onCancel) {
  const Outcome outcome = nextPost_.value_or(Outcome::Success);
  nextPost_.reset();
  if (outcome == Outcome::Cancel) {
    if (onCancel) onCancel();
    return;
  }
  if (outcome == Outcome::Failure) {
    if (onFailure) onFailure(Error{403, "post refused"});
    return;
  }
  Post post{text, imageUri};
  for (const std::string& tag : hashtags) post.text += " #" + tag;
  if (!WriteToOutbox(post)) {
    if (onFailure) onFailure(Error{kOutboxErrorCode, "the outbox could not be written"});
    return;
  }
  posts_.push_back(post);
  // The id is the post's place in the list counted from one, so the first post of a run gets "1".
  if (onSuccess) onSuccess(std::to_string(posts_.size()));
}

bool SocialPosting::WriteToOutbox(const Post& post) {
  eng::Log::Write(eng::LogLevel::Info, "social", "post " + post.text);
  FileLayer& files = *FileLayer::slot().current();
  // Named by the wall clock and a count, so posts of earlier runs are kept.
  const std::string stem = "post-" + std::to_string(eng::sys::WallClock::slot().current()->UtcNowTicks()) + "-" +
                           std::to_string(posts_.size() + 1);
  const std::filesystem::path folder = MailOutbox::folder();
  // The text is written first and the picture gets the same stem, so the two can be matched. When
  // the picture fails afterwards, this file stays in the outbox although the post is not recorded.
  if (const auto written = files.WriteAtomically((folder / (stem + ".txt")).string(), post.text + "\n"); !written) {
    eng::Log::Write(eng::LogLevel::Error, "social", "outbox not written: " + written.error);
    return false;
  }
  // Searching back from position 0 tests only the start of the string. An empty URI or one of
  // another kind makes a complete post without a copied picture.
  if (post.imageUri.rfind(kFilePrefix, 0) != 0) return true;
  const std::filesystem::path image = post.imageUri.substr(std::char_traits<char>::length(kFilePrefix));
  const auto bytes = files.ReadAll(image.string());
  if (!bytes) {
    eng::Log::Write(eng::LogLevel::Error, "social", "picture not read: " + bytes.error);
    return false;
  }
  const auto copied = files.WriteAtomically((folder / (stem + image.extension().string())).string(),
                                            std::span<const uint8_t>(*bytes.value));
  if (!copied) eng::Log::Write(eng::LogLevel::Error, "social", "outbox not written: " + copied.error);
  return static_cast<bool>(copied);
}
