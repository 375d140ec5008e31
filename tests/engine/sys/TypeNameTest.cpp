/*
 * Checks that types and exceptions are turned into readable text, with demangled names and the
 * message.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/sys/TypeName.h"

namespace {

TEST(TypeNameTest, ExceptionsReadAsTheirDemangledTypeAndMessage) {
  EXPECT_EQ(eng::sys::ExceptionText(std::runtime_error("no file")), "std::runtime_error: no file");
  EXPECT_EQ(eng::sys::TypeName(typeid(int)), "int");
}

}  // namespace
