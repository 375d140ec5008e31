#pragma once
// A .txt asset: UTF-8 text.
#include <string>

#include "engine/assets/Asset.h"

namespace eng {

class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  const std::string& bytes() const { return text_; }

 private:
  std::string text_;
};

}  // namespace eng
