// The side file of a tagged Bible's words, read back, and a verse's words
// with their numbers and the word at a caret.
#include <gtest/gtest.h>

#include <tuple>

#include "core/text/app_error.h"
#include "core/wordstudy/lexicon.h"
#include "core/wordstudy/verse_words.h"
#include "core/wordstudy/word_tags.h"
#include "odd_files.h"
#include "tagged_fixture.h"

namespace vl {
namespace {

using test::kTaggedFixtureTags;

// Parsed once from the fixture and shared; several tests compare their own parses against it.
const WordTags& Fixture() {
  static const WordTags tags = WordTags::Parse(kTaggedFixtureTags);
  return tags;
}

// Dereferences the parse unchecked, so it is only used with texts known to parse.
StrongsNumber N(const char* text) { return *ParseStrongsNumber(text); }

// A word as shown to the reader: its text cut from the verse line and its numbers as written,
// comparable and printable in failure messages.
struct Word {
  std::string text;
  std::vector<std::string> numbers;
  friend bool operator==(const Word&, const Word&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Word& w) {
    out << '"' << w.text << '"';
    for (const auto& n : w.numbers) out << ' ' << n;
    return out;
  }
};

// Cuts each word out of line by its start and length, so a wrong offset shows up as wrong text.
std::vector<Word> Shown(std::string_view line, const std::vector<VerseWord>& words) {
  std::vector<Word> shown;
  for (const VerseWord& w : words) {
    Word s{std::string(line.substr(w.start, w.length)), {}};
    for (const StrongsNumber& n : w.numbers) s.numbers.push_back(n.ToString());
    shown.push_back(s);
  }
  return shown;
}

// A verse key, the line its tags count into, and the words expected at the start of that line;
// only this prefix is compared.
struct VerseCase {
  const char* name;
  VerseKey key;
  const std::string* line;
  std::vector<Word> firstWords;  // the verse's first words, in order
};

class VerseWordsTest : public testing::TestWithParam<VerseCase> {};

TEST_P(VerseWordsTest, GivesEachWordItsNumbers) {
  const VerseCase& c = GetParam();
  // WordsOfVerse splits the whole line into words and gives each tagged word its numbers; untagged
  // words get an empty list.
  const std::vector<Word> shown = Shown(*c.line, WordsOfVerse(*c.line, Fixture().Words(c.key)));
  ASSERT_GE(shown.size(), c.firstWords.size());
  // Compares only the first firstWords.size() words; the assertion above keeps that slice in
  // range.
  EXPECT_EQ(std::vector<Word>(shown.begin(), shown.begin() + static_cast<long>(c.firstWords.size())), c.firstWords);
}

// Offsets count from the line's first byte, verse number included: in "1 In the beginning", 9+9 is
// "beginning". The verse number itself is not listed as a word. The zero-length tag in John 21:15
// adds no word, and the T tags count in the Psalm 3 title rather than in kPsalm3v1. Genesis 2:1
// has no tags, so all its words come back untagged.
INSTANTIATE_TEST_SUITE_P(
    Fixture, VerseWordsTest,
    testing::Values(
        VerseCase{"UntaggedWordsBetweenTaggedOnes", {1, 1, 1}, &test::kGenesis1v1,
                  {{"In", {}}, {"the", {}}, {"beginning", {"H7225"}}, {"God", {"H430"}}, {"created", {"H1254"}},
                   {"the", {}}, {"heaven", {"H8064"}}, {"and", {"H853"}}, {"the", {}}, {"earth", {"H776"}}}},
        VerseCase{"SpansOfTwoWordsAreOneWord", {43, 3, 16}, &test::kJohn3v16,
                  {{"For", {"G1063"}}, {"God", {"G2316"}}, {"so", {"G3779"}}, {"loved", {"G25"}},
                   {"the world", {"G2889"}}, {"that", {"G5620"}}, {"he gave", {"G1325"}}, {"his", {"G846"}},
                   {"only begotten", {"G3439"}}, {"Son", {"G5207"}}, {"that", {}}}},
        VerseCase{"TwoNumbersOnOneWordAndATagOnNoWord", {43, 21, 15}, &test::kJohn21v15,
                  {{"So", {"G3767"}}, {"when", {"G3753"}}, {"they", {}}, {"had", {}}, {"dined", {"G709"}},
                   {"Jesus", {"G2424"}}, {"saith", {}}, {"to", {}}, {"Simon", {}}, {"Peter", {}}, {"Simon", {}},
                   {"son", {}}, {"of", {}}, {"Jonas", {}}, {"lovest thou", {"G25"}}, {"me", {"G3165", "G1691"}},
                   {"more", {}}, {"than", {}}, {"these", {}}, {"He", {}}}},
        VerseCase{"TitleTagsStayOutOfTheVerseLine", {19, 3, 1}, &test::kPsalm3v1,
                  {{"LORD", {"H3068"}}, {"how", {}}, {"are", {}}, {"they", {}}, {"increased", {"H7231"}}}},
        VerseCase{"AVerseWithoutTags", {1, 2, 1}, &test::kGenesis1v1,
                  {{"In", {}}, {"the", {}}, {"beginning", {}}}}),
    [](const auto& info) { return info.param.name; });

struct CaretCase {
  const char* name;
  std::size_t offset;
  const char* word;  // nullptr: between words
};

class WordAtTest : public testing::TestWithParam<CaretCase> {};

// WordAt must return the word whose range covers the offset, its end included, or nullptr.
TEST_P(WordAtTest, FindsTheWordAtTheCaret) {
  const std::string& line = test::kJohn3v16;
  const std::vector<VerseWord> words = WordsOfVerse(line, Fixture().Words({43, 3, 16}));
  const VerseWord* found = WordAt(words, GetParam().offset);
  if (!GetParam().word) {
    // The message is built only when the expectation fails, that is when found is not null.
    EXPECT_EQ(found, nullptr) << line.substr(found->start, found->length);
  } else {
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(line.substr(found->start, found->length), GetParam().word);
  }
}

// "loved" is 14+5, so offsets 14 through 19 find it, including the one just past its last letter.
// Offset 1 lies in the verse number, 30 is the space after the comma, and 94 falls on an untagged
// word, which is still found.
INSTANTIATE_TEST_SUITE_P(John3v16, WordAtTest,
                         testing::Values(CaretCase{"VerseNumber", 1, nullptr}, CaretCase{"WordStart", 14, "loved"},
                                         CaretCase{"InsideWord", 16, "loved"}, CaretCase{"JustAfterWord", 19, "loved"},
                                         CaretCase{"InsideASpan", 21, "the world"},
                                         CaretCase{"AfterComma", 30, nullptr},
                                         CaretCase{"UntaggedWord", 94, "in"}, CaretCase{"PastTheLine", 500, nullptr}),
                         [](const auto& info) { return info.param.name; });

// The round trip covers a title tag, a word with two numbers and two morphology codes, and a
// zero-length tag. Each number counts as a tag, so 1 + 2 + 1 gives 4.
TEST(WordTags, WrittenLinesReadBackTheSame) {
  const std::vector<TaggedWord> words{{2, 5, {N("H4210")}, {}, true},
                                      {7, 3, {N("G25"), N("G5368")}, {"robinson:V-PAI-2S", "x:y"}, false},
                                      {12, 0, {N("G3588")}, {}, false}};
  const std::string text = WordTagsHeader() + "\r\n" + FormatVerseTags({43, 21, 15}, words) + "\r\n";
  const WordTags tags = WordTags::Parse(text);
  EXPECT_EQ(tags.Words({43, 21, 15}), words);
  EXPECT_EQ(tags.TagCount(), 4u);
  // A key with no line gives an empty list, not an error.
  EXPECT_TRUE(tags.Words({43, 21, 16}).empty());
}

TEST(WordTags, FixtureKeepsEveryTag) {
  EXPECT_EQ(Fixture().Verses().size(), 5u);
  // One term per fixture line. John 21:15 has nine tagged words but ten numbers, since one word
  // carries two.
  EXPECT_EQ(Fixture().TagCount(), 6u + 10u + 11u + 12u + 10u);
  const std::vector<TaggedWord> john = Fixture().Words({43, 21, 15});
  ASSERT_EQ(john.size(), 9u);
  // The morphology code after '|' stays with the fifth word.
  EXPECT_EQ(john[4].morphology, std::vector<std::string>{"robinson:V-PAI-2S"});
}

struct DamagedCase {
  const char* name;
  std::string text;
  const char* says;
};

class DamagedTagsTest : public testing::TestWithParam<DamagedCase> {};

// Every kind of damage must raise PathFileAccessError with the path given to Parse and a phrase
// naming the fault or its line.
TEST_P(DamagedTagsTest, SaysWhatAndWhere) {
  try {
    WordTags::Parse(GetParam().text, "/data/wordstudy/tags.txt");
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::PathFileAccessError);
    EXPECT_NE(e.Description().find("/data/wordstudy/tags.txt"), std::string::npos) << e.Description();
    EXPECT_NE(e.Description().find(GetParam().says), std::string::npos) << e.Description();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTagsTest,
    testing::Values(DamagedCase{"Empty", "", "no versalume word tags file"},
                    DamagedCase{"OtherFile", "CHAPTER 1\r\n", "no versalume word tags file"},
                    DamagedCase{"LaterVersion", "versalume word tags 2\r\n", "later version"},
                    DamagedCase{"BadNumber", "versalume word tags 1\r\n1 1 1\t9+x:H1\r\n", "line 2"},
                    DamagedCase{"NoStrongsNumber", "versalume word tags 1\r\n1 1 1\t9+2:Q1\r\n", "Strong's number"},
                    DamagedCase{"WordWithoutNumbers", "versalume word tags 1\r\n1 1 1\t9+2:\r\n", "without numbers"},
                    DamagedCase{"VerseOutsideTheCanon", "versalume word tags 1\r\n67 1 1\t9+2:H1\r\n", "canon"},
                    DamagedCase{"VersesOutOfOrder", "versalume word tags 1\r\n1 1 2\t0+1:H1\r\n1 1 1\t0+1:H1\r\n",
                                "line 3"},
                    DamagedCase{"CutShort", "versalume word tags 1\r\n1 1\r\n", "line 2"}),
    [](const auto& info) { return info.param.name; });

// A Bible written without the word study files gives no value rather than an error; once the
// fixture's files are written, Open finds every tag.
TEST(WordTags, ABibleWithoutTagsHasNone) {
  TempFolder folder;
  test::WriteMiniBible(folder, "", "Plain ", {{"Genesis", {{"1 In the beginning"}}}}, {});
  EXPECT_FALSE(WordTags::Open(folder.Path().string()).has_value());
  test::WriteTaggedBible(folder);
  const auto tags = WordTags::Open(folder.Path().string());
  ASSERT_TRUE(tags.has_value());
  EXPECT_EQ(tags->TagCount(), Fixture().TagCount());
}

// Either side file where no file can be read is said to be so, and why; it
// is not taken for a Bible without tags.
class UnreadableSideFileTest
    : public testing::TestWithParam<std::tuple<std::string_view, test::OddFileCase>> {};

// Each side file is paired with each kind of unreadable file, and the message must name the exact
// path and the reason.
TEST_P(UnreadableSideFileTest, IsSaidToBeUnreadableAndWhy) {
  const auto& [file, odd] = GetParam();
  // Skipped where this kind of file cannot be made unreadable, as when running as root.
  if (!test::CanShow(odd.kind)) GTEST_SKIP() << "root reads any file";
  TempFolder folder;
  test::WriteTaggedBible(folder);
  // The full path of the side file, which the message must quote exactly.
  const std::string path = folder / file;
  test::MakeOddFile(odd.kind, path);
  try {
    if (file == kWordTagsFile) {
      WordTags::Open(folder.Path().string());
    } else {
      Lexicon::Open(folder.Path().string());
    }
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), odd.number);
    EXPECT_EQ(e.Description(), "The word study file " + path + " cannot be read: " + odd.why + ".");
  }
}

INSTANTIATE_TEST_SUITE_P(OddFiles, UnreadableSideFileTest,
                         testing::Combine(testing::Values(kWordTagsFile, kLexiconFile),
                                          testing::ValuesIn(test::OddFileCases())),
                         [](const auto& info) {
                           // The test name joins the file's label with the odd case's name.
                           return std::string(std::get<0>(info.param) == kWordTagsFile ? "Tags" : "Lexicon") +
                                  std::get<1>(info.param).name;
                         });

// The importer ends each line with CR LF; the side files saved by an editor
// with LF or CR ends read the same, since no field can hold either.
class SideFileLineEndsTest : public testing::TestWithParam<std::string> {
 protected:
  // Replaces each CR LF with ends. The search resumes past the inserted text, so a replacement
  // that is itself CR LF is not found again and the loop ends.
  static std::string WithLineEnds(std::string text, const std::string& ends) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + ends.size())) {
      text.replace(at, 2, ends);
    }
    return text;
  }
};

TEST_P(SideFileLineEndsTest, ReadTheSame) {
  // Each line-ending variant must give the same verses, tag count and words as the CR LF fixture.
  const WordTags tags = WordTags::Parse(WithLineEnds(kTaggedFixtureTags, GetParam()), "tags.txt");
  ASSERT_EQ(tags.Verses().size(), Fixture().Verses().size());
  EXPECT_EQ(tags.TagCount(), Fixture().TagCount());
  for (const WordTags::Verse& verse : Fixture().Verses()) EXPECT_EQ(tags.Words(verse.key), Fixture().Words(verse.key));
  // The lexicon is checked entry by entry against the CR LF parse of the same text.
  const Lexicon crLf = Lexicon::Parse(test::kTaggedFixtureLexicon);
  const Lexicon lexicon = Lexicon::Parse(WithLineEnds(test::kTaggedFixtureLexicon, GetParam()), "lexicon.txt");
  ASSERT_EQ(lexicon.Size(), 3u);
  for (const StrongsNumber number : {N("H430"), N("G25"), N("G5368")}) {
    ASSERT_NE(lexicon.Find(number), nullptr) << number.ToString();
    EXPECT_EQ(*lexicon.Find(number), *crLf.Find(number));
  }
}

// The three variants are named CrLf, Lf and Cr.
INSTANTIATE_TEST_SUITE_P(Ends, SideFileLineEndsTest, testing::Values("\r\n", "\n", "\r"), [](const auto& info) {
  return std::string(info.param == "\r\n" ? "CrLf" : info.param == "\n" ? "Lf" : "Cr");
});

}  // namespace
}  // namespace vl
