/*
 * Checks the built-in table of biblical units and its RTF form. Every entry needs a name and a
 * value, and a reference that begins with a book's data name. Each kind needs a few entries. The
 * RTF must open with its header, hold a table row with a bold "Kind" header cell, and end with a
 * closing brace and CRLF.
 */
#include "import/units_table.h"

#include <gtest/gtest.h>

#include "core/canon/canon_books.h"

namespace vl::import {
namespace {

TEST(UnitsTable, EveryKindWithValuesAndReferences) {
  int weights = 0, lengths = 0, volumes = 0, coins = 0;
  for (const Unit& u : BiblicalUnits()) {
    // The comparison yields 0 or 1, so each counter adds up the entries of its kind.
    weights += u.kind == "Weight";
    lengths += u.kind == "Length";
    volumes += u.kind == "Volume";
    coins += u.kind == "Coin";
    EXPECT_FALSE(u.name.empty());
    EXPECT_FALSE(u.value.empty());
    // The reference begins with a book name of the data folder.
    const std::string_view book = u.reference.substr(0, u.reference.find(' '));
    bool known = false;
    for (const auto& b : CanonBooks()) known = known || b.dataName == book;
    EXPECT_TRUE(known) << u.reference;
  }
  EXPECT_GT(weights, 3);
  EXPECT_GT(lengths, 3);
  EXPECT_GT(volumes, 3);
  EXPECT_GT(coins, 2);
}

TEST(UnitsTable, RtfTableWithBoldHeader) {
  const std::string rtf = UnitsTableRtf();
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
  EXPECT_NE(rtf.find("\\trowd"), std::string::npos);
  EXPECT_NE(rtf.find("\\b Kind\\b0\\cell"), std::string::npos);
  EXPECT_NE(rtf.find("Shekel"), std::string::npos);
  EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
  // Balanced groups, and no bare line feed.
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    // The character after a backslash is skipped, so escaped braces and backslashes neither open
    // nor close a group.
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    if (rtf[i] == '{') ++depth;
    if (rtf[i] == '}') --depth;
    // Every line feed must follow a carriage return.
    if (rtf[i] == '\n') {
      EXPECT_EQ(rtf[i - 1], '\r');
    }
  }
  EXPECT_EQ(depth, 0);
}

}  // namespace
}  // namespace vl::import
