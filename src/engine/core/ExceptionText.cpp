/*
 * Rethrows the held exception to find its type; the pointer must not be null.
 */
#include "engine/core/ExceptionText.h"

#include <stdexcept>

namespace eng {

std::string ExceptionText(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace eng
