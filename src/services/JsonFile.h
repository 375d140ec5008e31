#pragma once
// A JSON file from outside the program (settings, a battle's start record): read through the file
// layer, which refuses a file over the size limit, a folder, a device or a pipe before reading, then
// parsed by the one JSON reader with its depth limit.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/codec/JsonReader.h"
#include "engine/core/Result.h"

class JsonFile {
 public:
  // Deep enough for any record the program reads; shallow enough that walking one cannot exhaust the stack.
  static constexpr int DefaultMaxDepth = 64;

  // `subject` begins a refusal of the content ("the settings file X is not valid JSON at …"); a file
  // that cannot be read gives the file layer's reason.
  static eng::Result<nlohmann::json> Read(const std::string& path, std::string_view subject,
                                          const eng::codec::JsonReader::Limits& limits);
};
