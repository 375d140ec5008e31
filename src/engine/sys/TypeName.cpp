/*
 * Demangles C++ type names through the ABI library and puts them before an exception's message.
 */
#include "engine/sys/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace eng::sys {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name != nullptr ? name : type.name();
  // __cxa_demangle allocates its result with malloc, so it is released with free.
  std::free(name);
  return text;
}

std::string ExceptionText(const std::exception& e) {
  // typeid on a reference gives the dynamic type, not std::exception.
  return TypeName(typeid(e)) + ": " + e.what();
}

}  // namespace eng::sys
