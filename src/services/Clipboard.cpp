/*
 * Keeps the last copied text in one process-wide state and passes each new text to the sink, if
 * one is installed.
 */
#include "services/Clipboard.h"

#include <utility>

#include "engine/core/ProcessStatic.h"

namespace {
struct State {
  std::string text;
  Clipboard::Sink sink;
};
State& state() {
  static eng::ProcessStatic<State> s;
  return *s;
}
}  // namespace

void Clipboard::SetText(const std::string& text) {
  // Stored first, so a sink that calls text() sees the new value.
  state().text = text;
  if (state().sink) state().sink(text);
}

const std::string& Clipboard::text() {
  return state().text;
}

void Clipboard::SetSink(Sink sink) {
  state().sink = std::move(sink);
}
