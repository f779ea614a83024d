#include "calc/errors.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(ShownMessage, EndsWithAFullStopWhenTheLastCharacterSortsAfterIt) {
  struct Case {
    std::string message, shown;
  } cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'' is not a valid floating point value", "'' is not a valid floating point value."},
      {"", ""},
      {"Done.", "Done."},     // already ends in a full stop
      {"Huh-", "Huh-"},       // "-" (45) sorts before "."
      {"a/", "a/."},          // "/" (47) sorts after it
      {"caf\xC3\xA9", "caf\xC3\xA9."},  // a non-ASCII last character sorts after it too
  };
  for (const Case& c : cases) EXPECT_EQ(ShownMessage(c.message), c.shown) << c.message;
}

TEST(Errors, CarryTheirMessagesWholeEvenWithNulBytes) {
  const std::string text("1\0x", 3);
  EXPECT_EQ(EConvertError(text).message(), "'" + text + "' is not a valid floating point value");
  EXPECT_EQ(EOverflow().message(), "Floating point overflow");
  EXPECT_EQ(EZeroDivide().message(), "Floating point division by zero");
}

}  // namespace
}  // namespace calc
