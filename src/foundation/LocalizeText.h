#pragma once
// The text table of one language, indexed by Localize::TextID value.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LocalizeText {
 public:
  // Reads the asset at `path`: {"$type": "LocalizeText", "_texts": {"<id name>": "text", …}} or with
  // "_texts" as an array in id order. None when missing or malformed (logged).
  static std::shared_ptr<LocalizeText> Load(const std::string& path);

  // The text at `index`, or "" when the table is shorter.
  const std::string& Get(int32_t index) const;

  std::vector<std::string> _texts;
};
