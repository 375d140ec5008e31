#include "engine/render/Shader.h"

#include <string>
#include <vector>

namespace eng {
namespace {
// Ids stay fixed for the whole process (like the platform's), so they are not reset between tests.
std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

int32_t Shader::PropertyToID(std::string_view name) {
  auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int32_t>(i);
  }
  names.emplace_back(name);
  return static_cast<int32_t>(names.size() - 1);
}

}  // namespace eng
