#pragma once
// The social-network kit. There is no network account on a desktop: it starts up, reports logged out,
// and records that it was initialized.
class SocialPosting {
 public:
  static SocialPosting& instance();

  // The kit's two start-up calls.
  void Init();
  void RestoreSession();

  bool initialized() const { return initialized_; }
  bool isLoggedIn() const { return false; }

 private:
  bool initialized_ = false;
};
