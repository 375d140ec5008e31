#pragma once
// The posting routine around the social-posting kit: a login when there is no session (with a cancel
// button while it runs), then the compose sheet with the text and the picture, each outcome told in a
// dialog; the outcome of the last login or post stays readable until the next run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

class TwitterWork {
 public:
  enum class Result : int32_t { None = 0, OK = 1, FAIL = 2, Cancel = 3 };

  // Ends when the post is done, failed or cancelled; `_lastResult` tells which.
  eng::Routine CoUpdate(std::string text, std::optional<std::vector<std::string>> hashtags, std::string imageUri);

  Result lastResult() const { return _lastResult; }
  const std::string& lastResultMsg() const { return _lastResultMsg; }

 private:
  eng::Routine CoLogin();

  Result _lastResult = Result::None;
  std::string _lastResultMsg;
};
