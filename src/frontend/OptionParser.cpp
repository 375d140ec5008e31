/*
 * Matches arguments against a table that Flag, LastFlag and Value fill, each returning the parser
 * so that calls chain. Parse walks the arguments once and runs the callbacks as it goes, so
 * options before a refusal have already taken effect.
 */
#include "frontend/OptionParser.h"

#include <algorithm>

OptionParser& OptionParser::Flag(std::initializer_list<const char*> names, std::function<void()> set) {
  _options.push_back({{names.begin(), names.end()}, std::move(set), {}, false});
  return *this;
}

OptionParser& OptionParser::LastFlag(std::initializer_list<const char*> names, std::function<void()> set) {
  _options.push_back({{names.begin(), names.end()}, std::move(set), {}, true});
  return *this;
}

OptionParser& OptionParser::Value(const char* name, Reader read) {
  _options.push_back({{name}, {}, std::move(read), false});
  return *this;
}

const OptionParser::Option* OptionParser::Find(const std::string& name) const {
  // If a name is registered twice, the earlier entry wins.
  const auto it = std::find_if(_options.begin(), _options.end(), [&](const Option& o) {
    return std::find(o.names.begin(), o.names.end(), name) != o.names.end();
  });
  return it != _options.end() ? &*it : nullptr;
}

eng::Result<> OptionParser::Parse(const std::vector<std::string>& args) const {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const std::string* next = i + 1 < args.size() ? &args[i + 1] : nullptr;
    const Option* option = Find(arg);
    if (option == nullptr) return eng::Failure{_wording.unknown(arg, next)};
    // An empty reader is what marks an entry as a flag.
    if (!option->read) {
      option->set();
      if (option->last) return {};
      continue;
    }
    if (next == nullptr) return eng::Failure{_wording.missingValue(arg)};
    // The value is stepped over unexamined, so even one that looks like an option goes to the
    // reader.
    ++i;
    if (auto read = option->read(*next); !read) return read;
  }
  return {};
}
