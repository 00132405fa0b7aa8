// Which texts get a derived Traditional Chinese variant, and the UTF-8 check in front of OpenCC.
#include "content/text.h"

#include <gtest/gtest.h>

namespace content {
namespace {

TEST(TraditionalVariant, OnlySimplifiedSourcesGetOne) {
  const struct {
    const char* rel;
    const char* expected;  // "" for none
  } cases[] = {
      {"Story/intro.txt", "Story/intro_tw.txt"},
      {"Tables/items.txt", "Tables/items_tw.txt"},
      {"top.txt", "top_tw.txt"},
      {"Story/intro_en.txt", ""},
      {"Story/intro_tw.txt", ""},
      {"Story/intro.yaml", ""},
      {"Story/_en.txt", "Story/_en_tw.txt"},  // a stem that is only the suffix is a name, not a variant
      {"Story/menu_tws.txt", "Story/menu_tws_tw.txt"},
  };
  for (const auto& c : cases) {
    const auto got = traditional_variant(c.rel);
    EXPECT_EQ(got ? got->generic_string() : "", c.expected) << c.rel;
  }
}

TEST(ValidUtf8, AcceptsUtf8AndRefusesEverythingElse) {
  const struct {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain ASCII\n", true},
      {"\xe7\xae\x80\xe4\xbd\x93 \xf0\x9f\x90\x95", true},  // 简体 and a dog, 4 bytes
      {"\xc3\xa9", true},
      {"\xb0\xa1", false},          // GBK, the usual mistake
      {"\xe7\xae", false},          // cut off
      {"\xc0\xaf", false},          // overlong '/'
      {"\xed\xa0\x80", false},      // a UTF-16 surrogate
      {"\xf4\x90\x80\x80", false},  // past U+10FFFF
      {"\xff", false},
  };
  for (const auto& c : cases) EXPECT_EQ(valid_utf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace content
