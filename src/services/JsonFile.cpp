/*
 * Loads a file through the installed file layer and parses it, with the caller's limits applied to
 * both steps.
 */
#include "services/JsonFile.h"

#include <nlohmann/json.hpp>

#include "services/FileLayer.h"

eng::Result<nlohmann::json> JsonFile::Read(const std::string& path, std::string_view subject,
                                           const eng::codec::JsonReader::Limits& limits) {
  const auto read = FileLayer::slot().current()->ReadAll(path, limits.maxBytes);
  if (!read) return eng::Failure{read.error};
  // Only a view: `read` owns the bytes and must live until Parse returns.
  const std::string_view text(reinterpret_cast<const char*>(read.value->data()), read.value->size());
  return eng::codec::JsonReader::Parse(text, subject, limits);
}
