// Texts of mod descriptions in any encoding, shown as UTF-8.

#include <gtest/gtest.h>

#include "platform/utf8_text.h"

namespace strohvik {
namespace {

TEST(AsUtf8, KeepsUtf8AndReadsEveryOtherByteAsWindows1252) {
  const std::pair<std::string, std::string> cases[] = {
      {"Kipper 12", "Kipper 12"},
      {"f\xc3\xbcr \xe2\x82\xac", "für €"},
      {"f\xfcr R\xfc" "ben, gro\xdf", "für Rüben, groß"},
      {"\x84" "Ernte\x93 \x96 2.500 \x80", "„Ernte“ – 2.500 €"},
      {"J\xc3\xb6rg f\xfcr", "Jörg für"},  // pasted UTF-8 beside the editor's own bytes
      {"\x81\x8d\x8f\x90\x9d", "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"},  // free in Windows-1252
      {"\xc3", "Ã"},                 // a sequence cut short
      {"\xc0\xaf", "À¯"},            // an overlong form
      {"\xed\xa0\x80", "í\xc2\xa0€"}, // a surrogate
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(AsUtf8(bytes), text) << bytes;
}

}  // namespace
}  // namespace strohvik
