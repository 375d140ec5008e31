#pragma once
// Reads a command line against a table of options: a flag takes nothing, a valued option the argument
// after it, which its reader may refuse with a reason. The game's command line and `scalegrove battle`
// read theirs through it; each words its own refusal of an unknown option or a missing value.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Result.h"

class OptionParser {
 public:
  using Reader = std::function<eng::Result<>(const std::string& value)>;
  struct Wording {
    // `next` is the argument after the unknown option, none at the end of the line.
    std::function<std::string(const std::string& option, const std::string* next)> unknown;
    std::function<std::string(const std::string& option)> missingValue;
  };

  explicit OptionParser(Wording wording) : _wording(std::move(wording)) {}

  OptionParser& Flag(std::initializer_list<const char*> names, std::function<void()> set);
  // A flag after which nothing more is read (help).
  OptionParser& LastFlag(std::initializer_list<const char*> names, std::function<void()> set);
  OptionParser& Value(const char* name, Reader read);

  // In order; the first refusal ends the reading.
  eng::Result<> Parse(const std::vector<std::string>& args) const;

 private:
  struct Option {
    std::vector<std::string> names;
    std::function<void()> set;  // a flag
    Reader read;                // a valued option
    bool last = false;
  };
  const Option* Find(const std::string& name) const;

  Wording _wording;
  std::vector<Option> _options;
};
