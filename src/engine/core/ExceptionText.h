#pragma once
// What a caught exception says, for a log line.
#include <exception>
#include <string>

namespace eng {
// The exception's what(); "unknown exception" for one that is no std::exception.
std::string ExceptionText(std::exception_ptr e);
}  // namespace eng
