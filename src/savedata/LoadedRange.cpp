/*
 * Gathers the corrected values into one line, such as "a 9 -> 3, b -1 -> 0", and logs it as a
 * single warning.
 */
#include "savedata/LoadedRange.h"

#include "engine/core/Log.h"

void LoadedRange::Note(std::string_view name, int64_t read, int64_t held) {
  if (!held_.empty()) held_ += ", ";
  held_ += std::string(name) + " " + std::to_string(read) + " -> " + std::to_string(held);
}

void LoadedRange::Report(std::string_view what) const {
  if (held_.empty()) return;
  eng::Log::Warning(std::string(what) + " held values that are out of range; they are used as " + held_);
}
