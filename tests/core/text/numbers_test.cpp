/*
 * Checks the numeric text helpers with table-driven gtest suites. LeadingNumber reads the number
 * at the start of a string, ToInteger16 rounds a double into the signed 16-bit range, and
 * FormatNumber writes a double as plain decimal digits. Input that is out of range must throw
 * AppError with err::Overflow instead of returning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/text/app_error.h"
#include "core/text/numbers.h"

namespace vl {
namespace {

struct LeadingCase {
  const char* name;
  std::string text;
  double expected;
};
// Makes gtest show a failing case by its name; the other PrintTo overloads below do the same for
// their own case structs.
void PrintTo(const LeadingCase& c, std::ostream* os) { *os << c.name; }

class LeadingNumberTest : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberAtTheStart) {
  // The comparison is exact, so inexact values such as 1.2 and 1e100 must come out as the very
  // same double their literals give.
  EXPECT_EQ(LeadingNumber(GetParam().text), GetParam().expected);
}

// Blanks, tabs and line feeds anywhere are skipped, so " 1 2" reads 12, but a carriage return,
// comma or colon ends the number. E or D starts an exponent only when digits follow it. After &H
// or &O, digits that fit 16 bits are read as signed 16-bit (&HFFFF is -1, &H8000 is -32768) and
// wider ones as signed 32-bit (&H10000 is 65536, &HFFFFFFFF is -1). Text with no number at all
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingNumberTest,
    testing::Values(LeadingCase{"Whole", "12", 12}, LeadingCase{"StopsAtLetters", "12abc", 12},
                    LeadingCase{"Empty", "", 0}, LeadingCase{"NoNumber", "abc", 0},
                    LeadingCase{"SignAlone", "-", 0}, LeadingCase{"PointAlone", ".", 0},
                    LeadingCase{"LeadingPoint", ".5", 0.5}, LeadingCase{"NegativePoint", "-.5", -0.5},
                    LeadingCase{"PlusSign", "+7", 7}, LeadingCase{"SecondPointStops", "1.2.3", 1.2},
                    LeadingCase{"ExponentE", "1E2", 100}, LeadingCase{"ExponentD", "1D3", 1000},
                    LeadingCase{"ExponentLower", "5e-1", 0.5}, LeadingCase{"ExponentWithoutDigits", "1E", 1},
                    LeadingCase{"ExponentSignWithoutDigits", "1E+x", 1},
                    LeadingCase{"BlanksInside", " 1 2", 12}, LeadingCase{"BlankAfterSign", "- 5", -5},
                    LeadingCase{"BlanksInExponent", "1 E 2", 100},
                    LeadingCase{"TabsAndLineFeeds", "\t1\n2\t", 12},
                    LeadingCase{"CarriageReturnStops", "\r5", 0}, LeadingCase{"CommaStops", "1,5", 1},
                    LeadingCase{"ColonStops", "3:16", 3}, LeadingCase{"Hex", "&H1F", 31},
                    LeadingCase{"HexLowerCase", "&h1f", 31}, LeadingCase{"HexStopsAtNonDigit", "&H1G", 1},
                    LeadingCase{"Hex16BitsIsSigned", "&HFFFF", -1}, LeadingCase{"HexLargest16", "&H7FFF", 32767},
                    LeadingCase{"HexSmallest16", "&H8000", -32768},
                    LeadingCase{"HexBeyond16Bits", "&H10000", 65536},
                    LeadingCase{"Hex32BitsIsSigned", "&HFFFFFFFF", -1}, LeadingCase{"HexNoDigits", "&H", 0},
                    LeadingCase{"Octal", "&O17", 15}, LeadingCase{"OctalStopsAtEight", "&O8", 0},
                    LeadingCase{"UnknownRadix", "&X1", 0}, LeadingCase{"AmpersandAlone", "&", 0},
                    LeadingCase{"HundredDigits", std::string(100, '9'), 1e100},
                    LeadingCase{"HighByte", "\xE9" "5", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each input is beyond a double's range or, for &H100000000, beyond 32 bits. The 401-digit integer
// overflows without any exponent. Returning normally counts as a failure.
TEST(LeadingNumber, NumbersNoDoubleHoldsOverflow) {
  for (const std::string& text : {std::string("1E999"), std::string("-1D400"), "1" + std::string(400, '0'),
                                 std::string("&H100000000")}) {
    SCOPED_TRACE(text);
    try {
      LeadingNumber(text);
      ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
      EXPECT_EQ(e.Number(), err::Overflow);
    }
  }
}

struct RoundCase {
  const char* name;
  double value;
  int expected;
};
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

class ToInteger16Test : public testing::TestWithParam<RoundCase> {};

TEST_P(ToInteger16Test, RoundsHalvesToEven) { EXPECT_EQ(ToInteger16(GetParam().value), GetParam().expected); }

// Exact halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -0.5 to 0. Other fractions round to
// the nearest integer, and 32766.5 stays in range by going down to the even 32766.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToInteger16Test,
    testing::Values(RoundCase{"TwoAndAHalf", 2.5, 2}, RoundCase{"ThreeAndAHalf", 3.5, 4},
                    RoundCase{"MinusTwoAndAHalf", -2.5, -2}, RoundCase{"MinusThreeAndAHalf", -3.5, -4},
                    RoundCase{"Half", 0.5, 0}, RoundCase{"MinusHalf", -0.5, 0}, RoundCase{"OneAndAHalf", 1.5, 2},
                    RoundCase{"BelowHalf", 2.49, 2}, RoundCase{"AboveHalf", 2.51, 3},
                    RoundCase{"Largest", 32767, 32767}, RoundCase{"LargestHalfBelow", 32766.5, 32766},
                    RoundCase{"Smallest", -32768, -32768},
                    // -32768 is the even neighbour, and it fits.
                    RoundCase{"SmallestHalfBelow", -32768.5, -32768}),
    [](const auto& info) { return std::string(info.param.name); });

// Each value rounds outside -32768..32767 or has no integer at all. 32767.5 rounds to the even
// 32768 and -32768.51 to -32769, while infinity and NaN fail outright. The error must also carry
// the text "Overflow".
TEST(ToInteger16, ValuesOutside16BitsOverflow) {
  for (double value : {32767.5, 32768.0, -32768.51, -32769.0, 1e300, -1e300,
                       std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(value);
    try {
      ToInteger16(value);
      ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
      EXPECT_EQ(e.Number(), err::Overflow);
      EXPECT_EQ(e.Description(), "Overflow");
    }
  }
}

struct FormatCase {
  const char* name;
  double value;
  std::string expected;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesShortestDecimal) { EXPECT_EQ(FormatNumber(GetParam().value), GetParam().expected); }

// No exponent is ever written: 1e20 gives 21 digits and 1e-6 gives 0.000001. The digits are the
// fewest that read back as the same double. So 1/3 gives sixteen threes, 123456789012345678 ends
// in ...680 with zeros past the seventeenth significant digit, and -0.0 loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberTest,
    testing::Values(FormatCase{"Whole", 16, "16"}, FormatCase{"Fraction", 2.5, "2.5"},
                    FormatCase{"Negative", -3, "-3"}, FormatCase{"NegativeFraction", -2.25, "-2.25"},
                    FormatCase{"Tenth", 0.1, "0.1"}, FormatCase{"Zero", 0, "0"}, FormatCase{"MinusZero", -0.0, "0"},
                    FormatCase{"Largest16", 32767, "32767"}, FormatCase{"Smallest16", -32768, "-32768"},
                    FormatCase{"Third", 1.0 / 3, "0.3333333333333333"},
                    FormatCase{"Small", 0.000001, "0.000001"}, FormatCase{"Large", 1e15, "1000000000000000"},
                    FormatCase{"Huge", 1e20, "100000000000000000000"},
                    FormatCase{"HugeFraction", 12345678.5, "12345678.5"},
                    // The exact value of this double has other digits after the 1.
                    FormatCase{"HugeIsShortest", 1e300, "1" + std::string(300, '0')},
                    FormatCase{"ManyDigits", 123456789012345678.0, "123456789012345680"},
                    FormatCase{"SmallWithDigits", -0.00012345, "-0.00012345"}),
    [](const auto& info) { return std::string(info.param.name); });

// At the extremes plain decimal gets long. The smallest subnormal is "0." followed by 323 zeros
// and then 5. -DBL_MAX is a sign plus 309 digits, 310 characters in all, starting with 179.
TEST(FormatNumber, ExtremeValuesAreWrittenInFull) {
  EXPECT_EQ(FormatNumber(5e-324), "0." + std::string(323, '0') + "5");
  const std::string largest = FormatNumber(-std::numeric_limits<double>::max());
  EXPECT_EQ(largest.size(), 310u);
  EXPECT_EQ(largest.substr(0, 4), "-179");
}

}  // namespace
}  // namespace vl
