/*
 * Generates the bitwise operators that a scoped enum lacks. Each one casts to the underlying type
 * and back, so a result may be a combination that no enumerator names.
 */
#pragma once
// Bit-set operators for an `enum class X : int32_t` used as flags:  ENG_FLAGS(PauseFlag)
#include <type_traits>

// Use it at namespace scope beside the enum, so that argument-dependent lookup finds the
// operators. The & operator gives an E, which does not convert to bool; compare it with E{} to
// test a flag. The ~ operator flips all bits, named or not, and is meant for masks: with A = 1 and
// B = 2, (A | B) & ~A is 3 & -2, which leaves B.
#define ENG_FLAGS(E)                                                   \
  constexpr E operator|(E a, E b) {                                    \
    using U = std::underlying_type_t<E>;                               \
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));      \
  }                                                                    \
  constexpr E operator&(E a, E b) {                                    \
    using U = std::underlying_type_t<E>;                               \
    return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));      \
  }                                                                    \
  constexpr E operator^(E a, E b) {                                    \
    using U = std::underlying_type_t<E>;                               \
    return static_cast<E>(static_cast<U>(a) ^ static_cast<U>(b));      \
  }                                                                    \
  constexpr E operator~(E a) {                                         \
    return static_cast<E>(~static_cast<std::underlying_type_t<E>>(a)); \
  }                                                                    \
  constexpr E& operator|=(E& a, E b) {                                 \
    return a = a | b;                                                  \
  }                                                                    \
  constexpr E& operator&=(E& a, E b) {                                 \
    return a = a & b;                                                  \
  }                                                                    \
  constexpr E& operator^=(E& a, E b) {                                 \
    return a = a ^ b;                                                  \
  }
