#pragma once
// The social-network kit. There is no network account on a desktop: the stand-in keeps a session in
// memory from a login until a logout, and a post lands in the outbox folder under the data folder (its
// text as a file, its picture copied beside it). Tests script the next login's and post's outcome.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class SocialPosting {
 public:
  enum class Outcome : int32_t { Success = 0, Failure = 1, Cancel = 2 };
  struct Error {
    int32_t code = 0;
    std::string message;
  };
  struct Post {
    std::string text;
    std::string imageUri;
  };

  static SocialPosting& instance();

  // The kit's two start-up calls.
  void Init();
  void RestoreSession();

  bool initialized() const { return initialized_; }
  bool isLoggedIn() const { return session_; }

  // The callbacks run before the call returns; a login scripted as cancelled calls neither.
  void Login(const std::function<void()>& onSuccess, const std::function<void(const Error&)>& onFailure);
  void Logout() { session_ = false; }
  // A post of the text with the picture at the "file://" URI; the hashtags are appended to the text.
  void Compose(const std::string& imageUri, const std::string& text, const std::vector<std::string>& hashtags,
               const std::function<void(const std::string& postId)>& onSuccess,
               const std::function<void(const Error&)>& onFailure, const std::function<void()>& onCancel);

  // What the next login or post does (success when not set); used once.
  void ScriptNextLogin(Outcome outcome) { nextLogin_ = outcome; }
  void ScriptNextPost(Outcome outcome) { nextPost_ = outcome; }
  const std::vector<Post>& posts() const { return posts_; }

 private:
  // False when the outbox could not be written (logged).
  bool WriteToOutbox(const Post& post);

  bool initialized_ = false;
  bool session_ = false;
  std::optional<Outcome> nextLogin_;
  std::optional<Outcome> nextPost_;
  std::vector<Post> posts_;
};
