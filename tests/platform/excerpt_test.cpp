#include "platform/excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace platform_test {
namespace {

TEST(ExcerptTest, KeepsPrintableTextAndEscapesTheRest) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    const char* excerpt;
  } cases[] = {
      {"Foo", "Foo"},
      {"Łódź ż €", "Łódź ż €"},                     // UTF-8 kept
      {"a\x1b[2J\x0c\tb", "a\\x1b[2J\\x0c\\x09b"},  // escapes and form feeds never raw
      {"a\0b"s, "a\\x00b"},                         // a NUL does not cut it
      {"\xff\xfe", "\\xff\\xfe"},                   // not UTF-8
      {"\xc0\xaf", "\\xc0\\xaf"},                   // overlong '/'
      {"\xc2\x9b", "\\xc2\\x9b"},                   // a C1 control (CSI) in UTF-8
      {"\xe2\x82", "\\xe2\\x82"},                   // cut short
      {std::string(40, 'x'), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
      {std::string(10000000, 'x') + "\x1b",
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…"},  // bounded: 40 characters and "…"
      {std::string(39, 'x') + "\x01\x02", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\\x01…"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::Excerpt(c.text), c.excerpt) << c.excerpt;
  EXPECT_EQ(platform::Quoted("a\nb"), "'a\\x0ab'");
}

}  // namespace
}  // namespace platform_test
