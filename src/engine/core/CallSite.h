#pragma once
// Where a call came from, taken as a default argument. std::source_location needs a compiler builtin
// that clang 14 lacks with libstdc++ 12; these builtins exist in both compilers.
namespace eng {

struct CallSite {
  const char* function = "";
  const char* file = "";
  int line = 0;

  static constexpr CallSite current(const char* function = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                                    int line = __builtin_LINE()) {
    return CallSite{function, file, line};
  }
};

}  // namespace eng
