#pragma once
// Readable type names for diagnostics.
#include <exception>
#include <string>
#include <typeinfo>

namespace eng::sys {

// The demangled name of the type, or the compiler's own name when it cannot be demangled.
std::string TypeName(const std::type_info& type);
// "<type>: <what>" of an exception, for logs and error reports.
std::string ExceptionText(const std::exception& e);

}  // namespace eng::sys
