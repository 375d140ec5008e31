#include "engine/core/ComponentType.h"

#include <map>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Filled during static initialisation and never reset: registrations are part of the program.
std::map<std::string, const ComponentType*, std::less<>>& Types() {
  static std::map<std::string, const ComponentType*, std::less<>> types;
  return types;
}
}  // namespace

std::string ComponentType::DottedName(std::string_view spelled) {
  // A leading "::" names a class spelled as its own namespace (BPGacha::BPGacha).
  if (spelled.starts_with("::")) spelled.remove_prefix(2);
  std::string out;
  for (size_t i = 0; i < spelled.size(); ++i) {
    if (spelled[i] == ' ') continue;
    if (spelled[i] == ':' && i + 1 < spelled.size() && spelled[i + 1] == ':') {
      out += '.';
      ++i;
      continue;
    }
    out += spelled[i];
  }
  return out;
}

bool ComponentRegistry::Register(const ComponentType& type) {
  auto [it, inserted] = Types().emplace(type.name, &type);
  if (!inserted && it->second != &type) Log::Error("Component type registered twice: " + type.name);
  return inserted;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second;
}

}  // namespace eng
