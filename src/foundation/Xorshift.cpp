/*
 * Steps four 32-bit words with shifts and xors and derives floats and bounded integers from the
 * result. Every draw goes through the plain Next(), so each one advances the state by one step and
 * the order of calls decides what a seed yields.
 */
#include "foundation/Xorshift.h"

#include "engine/sys/DateTime.h"
#include "engine/sys/Format.h"

eng::ProcessStatic<std::optional<Xorshift>> Xorshift::_instance;

Xorshift::Xorshift() {
  SetSeed(static_cast<uint64_t>(eng::sys::DateTime::Now().Ticks()));
}

void Xorshift::SetSeed(uint64_t seed) {
  // A fixed nonzero x keeps the state from being all zero, which the step could never leave.
  x = 521288629u;
  y = static_cast<uint32_t>(seed >> 32);
  z = static_cast<uint32_t>(seed);
  w = z ^ 521288629u;
}

uint32_t Xorshift::Next() {
  const uint32_t t = x ^ (x << 11);
  x = y;
  y = z;
  z = w;
  w = w ^ (w >> 19) ^ t ^ (t >> 8);
  return w;
}

float Xorshift::Value() {
  return static_cast<float>(static_cast<double>(Next()) / 4294967295.0);
}

int32_t Xorshift::Next(int32_t minValue, int32_t maxValue) {
  const float f = Value();
  // Unsigned subtraction wraps instead of overflowing, so -5 to 5 gives a span of 10.
  const uint32_t span = static_cast<uint32_t>(maxValue) - static_cast<uint32_t>(minValue);
  // f <= 1, so the product never exceeds the span and fits 32 bits.
  const auto r = static_cast<uint32_t>(static_cast<double>(span) * static_cast<double>(f));
  return static_cast<int32_t>(static_cast<uint32_t>(minValue) + r);
}

int32_t Xorshift::Range(int32_t minValue, int32_t maxValue) {
  return instance().Next(minValue, maxValue);
}

Xorshift& Xorshift::instance() {
  if (!*_instance) _instance->emplace();
  return **_instance;
}

std::string Xorshift::ToString() const {
  return eng::sys::Format("({0}, {1}, {2}, {3})", x, y, z, w);
}
