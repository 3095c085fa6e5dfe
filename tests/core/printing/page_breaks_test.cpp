#include "core/printing/page_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vl {
namespace {

using Blocks = std::vector<std::vector<double>>;

struct BreakCase {
  std::string name;
  Blocks blocks;
  double pageHeight;
  std::vector<PageStart> expected;
};

class PageBreaksTest : public testing::TestWithParam<BreakCase> {};

TEST_P(PageBreaksTest, BreaksWhereThePageIsFull) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(BreakIntoPages(c.blocks, c.pageHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageBreaksTest,
    testing::Values(
        BreakCase{"nothing_is_one_empty_page", {}, 100, {{0, 0}}},
        BreakCase{"all_on_one_page", {{10}, {10, 10}, {10}}, 40, {{0, 0}}},
        BreakCase{"exactly_full_then_next", {{20}, {20}, {20}}, 40, {{0, 0}, {2, 0}}},
        // Verse 2 would fit its first line on page 1; it moves whole.
        BreakCase{"a_block_is_kept_whole", {{10, 10, 10}, {10, 10}}, 40, {{0, 0}, {1, 0}}},
        BreakCase{"a_taller_block_goes_on_line_by_line", {{10}, {10, 10, 10, 10, 10, 10}}, 30, {{0, 0}, {1, 2}, {1, 5}}},
        BreakCase{"a_line_taller_than_a_page_stands_alone", {{10}, {50}, {10}}, 30, {{0, 0}, {1, 0}, {2, 0}}},
        BreakCase{"blocks_without_lines_take_no_room", {{}, {30}, {}, {}, {10}}, 30, {{0, 0}, {4, 0}}},
        BreakCase{"first_block_taller_than_the_page", {{20, 20, 20}}, 30, {{0, 0}, {0, 1}, {0, 2}}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

// As many lines of one height as a page takes, page after page: 176 verses of
// one line each and a two-line heading, 50 lines to the page.
TEST(PageBreaksTest, EqualLinesFillEveryPage) {
  Blocks blocks{{12, 12}};
  for (int verse = 0; verse < 176; ++verse) blocks.push_back({12});
  const std::vector<PageStart> pages = BreakIntoPages(blocks, 50 * 12);
  ASSERT_EQ(pages.size(), 4u);  // 178 lines: 50 + 50 + 50 + 28
  EXPECT_EQ(pages[1], (PageStart{49, 0}));
  EXPECT_EQ(pages[2], (PageStart{99, 0}));
  EXPECT_EQ(pages[3], (PageStart{149, 0}));
}

TEST(PageBreaksTest, FooterCountsFromOne) {
  EXPECT_EQ(PageFooter(1, 1), "Page 1 of 1");
  EXPECT_EQ(PageFooter(12, 700), "Page 12 of 700");
}

}  // namespace
}  // namespace vl
