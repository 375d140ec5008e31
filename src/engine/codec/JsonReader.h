#pragma once
// The one JSON reader for everything the program reads (assets, settings, start records): a text
// larger than its limit or nested deeper than its limit is refused before a document is built, so
// no later walk of the document can run out of stack. Comments are allowed. A refusal names the
// subject and the place, never the text (a settings file may hold a key).
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/core/Result.h"

namespace eng::codec {

class JsonReader {
 public:
  struct Limits {
    size_t maxBytes;
    int maxDepth;
  };

  // `subject` begins the refusal: "<subject> is not valid JSON at line 2, column 6".
  static Result<nlohmann::json> Parse(std::string_view text, std::string_view subject, const Limits& limits);
};

}  // namespace eng::codec
