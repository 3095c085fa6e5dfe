/*
 * Holds the fixed table of the 66 canonical books and answers lookups by number and by OSIS
 * identifier. The table is compile-time data. A static_assert proves at build time that each
 * entry's number is its index plus one, and that its testament follows from that number. So
 * CanonBookNumbered can index directly, while BookOfOsis scans the table with an exact,
 * case-sensitive comparison. Callers get pointers and views into the static table, which lives for
 * the whole program.
 */
#include "core/canon/canon_books.h"

#include <array>

#include "core/canon/verse_key.h"

namespace vl {
namespace {

// Entries must stay one per book in canon order. The fields are number, OSIS identifier,
// data-folder name, English name and testament (0 Old, 1 New). Reordering or dropping an entry
// fails the build through RowsInPlace, and the views point into string literals.
constexpr std::array<CanonBook, kCanonBooks> kBooks = {{
    {1, "Gen", "Genesis", "Genesis", 0},
    {2, "Exod", "Exodus", "Exodus", 0},
    {3, "Lev", "Leviticus", "Leviticus", 0},
    {4, "Num", "Numbers", "Numbers", 0},
    {5, "Deut", "Deuteronomy", "Deuteronomy", 0},
    {6, "Josh", "Joshua", "Joshua", 0},
    {7, "Judg", "Judges", "Judges", 0},
    {8, "Ruth", "Ruth", "Ruth", 0},
    {9, "1Sam", "1Samuel", "1 Samuel", 0},
    {10, "2Sam", "2Samuel", "2 Samuel", 0},
    {11, "1Kgs", "1Kings", "1 Kings", 0},
    {12, "2Kgs", "2Kings", "2 Kings", 0},
    {13, "1Chr", "1Chronicles", "1 Chronicles", 0},
    {14, "2Chr", "2Chronicles", "2 Chronicles", 0},
    {15, "Ezra", "Ezra", "Ezra", 0},
    {16, "Neh", "Nehemiah", "Nehemiah", 0},
    {17, "Esth", "Esther", "Esther", 0},
    {18, "Job", "Job", "Job", 0},
    {19, "Ps", "Psalms", "Psalms", 0},
    {20, "Prov", "Proverbs", "Proverbs", 0},
    {21, "Eccl", "Ecclesiastes", "Ecclesiastes", 0},
    {22, "Song", "SongofSolomon", "Song of Solomon", 0},
    {23, "Isa", "Isaiah", "Isaiah", 0},
    {24, "Jer", "Jeremiah", "Jeremiah", 0},
    {25, "Lam", "Lamentations", "Lamentations", 0},
    {26, "Ezek", "Ezekiel", "Ezekiel", 0},
    {27, "Dan", "Daniel", "Daniel", 0},
    {28, "Hos", "Hosea", "Hosea", 0},
    {29, "Joel", "Joel", "Joel", 0},
    {30, "Amos", "Amos", "Amos", 0},
    {31, "Obad", "Obadiah", "Obadiah", 0},
    {32, "Jonah", "Jonah", "Jonah", 0},
    {33, "Mic", "Micah", "Micah", 0},
    {34, "Nah", "Nahum", "Nahum", 0},
    {35, "Hab", "Habakkuk", "Habakkuk", 0},
    {36, "Zeph", "Zephaniah", "Zephaniah", 0},
    {37, "Hag", "Haggai", "Haggai", 0},
    {38, "Zech", "Zechariah", "Zechariah", 0},
    {39, "Mal", "Malachi", "Malachi", 0},
    {40, "Matt", "Matthew", "Matthew", 1},
    {41, "Mark", "Mark", "Mark", 1},
    {42, "Luke", "Luke", "Luke", 1},
    {43, "John", "John", "John", 1},
    {44, "Acts", "Acts", "Acts", 1},
    {45, "Rom", "Romans", "Romans", 1},
    {46, "1Cor", "1Corinthians", "1 Corinthians", 1},
    {47, "2Cor", "2Corinthians", "2 Corinthians", 1},
    {48, "Gal", "Galatians", "Galatians", 1},
    {49, "Eph", "Ephesians", "Ephesians", 1},
    {50, "Phil", "Philippians", "Philippians", 1},
    {51, "Col", "Colossians", "Colossians", 1},
    {52, "1Thess", "1Thessalonians", "1 Thessalonians", 1},
    {53, "2Thess", "2Thessalonians", "2 Thessalonians", 1},
    {54, "1Tim", "1Timothy", "1 Timothy", 1},
    {55, "2Tim", "2Timothy", "2 Timothy", 1},
    {56, "Titus", "Titus", "Titus", 1},
    {57, "Phlm", "Philemon", "Philemon", 1},
    {58, "Heb", "Hebrews", "Hebrews", 1},
    {59, "Jas", "James", "James", 1},
    {60, "1Pet", "1Peter", "1 Peter", 1},
    {61, "2Pet", "2Peter", "2 Peter", 1},
    {62, "1John", "1John", "1 John", 1},
    {63, "2John", "2John", "2 John", 1},
    {64, "3John", "3John", "3 John", 1},
    {65, "Jude", "Jude", "Jude", 1},
    {66, "Rev", "Revelation", "Revelation", 1},
}};

// Each row's number is its place, and its testament the one its number falls in.
constexpr bool RowsInPlace() {
  // Evaluated at compile time. Example: index 38 must hold number 39 with testament 0, and index
  // 39 must hold number 40 with testament 1, since 40 is past kOldTestamentBooks.
  for (std::size_t i = 0; i < kBooks.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    if (kBooks[i].number != number || kBooks[i].testament != (number > kOldTestamentBooks ? 1 : 0)) return false;
  }
  return true;
}
static_assert(RowsInPlace());

}  // namespace

// The span views the static table, so it and every string_view in it stay valid for the program's
// lifetime.
std::span<const CanonBook> CanonBooks() { return kBooks; }

const CanonBook* CanonBookNumbered(int book) {
  if (book < 1 || book > kCanonBooks) return nullptr;
  // Relies on RowsInPlace, which proves that book n sits at index n - 1.
  return &kBooks[static_cast<std::size_t>(book - 1)];
}

std::optional<int> BookOfOsis(std::string_view osis) {
  // Linear over the 66 entries. The match is exact, so 'gen' or ' Gen' find nothing.
  for (const CanonBook& book : kBooks) {
    if (book.osis == osis) return book.number;
  }
  return std::nullopt;
}

}  // namespace vl
