#pragma once
// A screen layer's name. Each scene declares its layers' names as constants of this type, and the
// constructor is explicit, so registering or changing to a misspelt layer does not compile.
#include <string_view>

class UILayerName {
 public:
  constexpr explicit UILayerName(const char* name) : _name(name) {}

  constexpr const char* c_str() const { return _name; }
  // Read as text (a lookup, a comparison with a layer's name); only the constants make one.
  constexpr operator std::string_view() const { return _name; }
  friend constexpr bool operator==(UILayerName a, UILayerName b) {
    return std::string_view(a._name) == std::string_view(b._name);
  }
  friend constexpr bool operator==(UILayerName a, std::string_view text) { return std::string_view(a._name) == text; }

 private:
  const char* _name;
};
