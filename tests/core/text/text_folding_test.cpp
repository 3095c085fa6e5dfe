/*
 * Checks search folding over UTF-8. FoldForSearch gives folded text plus source, a map from each
 * folded byte to a byte offset in the original, and FoldQuery folds a query the same way.
 * MatchesWholeCharacters rejects matches that cut into a folded character. Table cases search as a
 * caller does and map the first match back through source. Other tests check the map's invariants,
 * buffer reuse, the ASCII path, word starts, the letter-before check that word searches use, and
 * scripts written without blanks.
 */
#include "core/text/text_folding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/text/utf8.h"

namespace vl {
namespace {

// One search case. found says whether a whole-character match must exist, and original matters
// only when it does.
struct FoldCase {
  const char* name;
  std::string text;
  std::string query;
  bool ignoreAccents;
  bool found;
  std::string original;  // the bytes of text the first match stands for
};
void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.name; }

class FoldingTest : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldingTest, FindsTheQueryAndMapsTheMatchBack) {
  const FoldCase& c = GetParam();
  const FoldOptions options{c.ignoreAccents};
  const FoldedText folded = FoldForSearch(c.text, options);
  const std::string query = FoldQuery(c.query, options);
  // find with an empty query succeeds at every offset, so each case must fold to a non-empty
  // query.
  ASSERT_FALSE(query.empty());
  // The first match of whole characters, as a search takes it.
  std::size_t at = folded.text.find(query);
  // A byte match may start or end inside a folded character, such as one s of the ss from ß. Such
  // hits are skipped by searching again one byte further on.
  while (at != std::string::npos && !MatchesWholeCharacters(folded, at, at + query.size())) {
    at = folded.text.find(query, at + 1);
  }
  if (!c.found) {
    EXPECT_EQ(at, std::string::npos) << "folded text: " << folded.text << ", query: " << query;
    return;
  }
  ASSERT_NE(at, std::string::npos) << "folded text: " << folded.text << ", query: " << query;
  // source also has an entry for the end position, so at + query.size() is a valid index even for
  // a match at the very end. The two entries bound the original bytes of the match.
  const std::size_t begin = folded.source[at];
  const std::size_t end = folded.source[at + query.size()];
  EXPECT_EQ(c.text.substr(begin, end - begin), c.original);
}

// Case folding turns final sigma into sigma and ß or ẞ into ss, and combining marks are put in one
// order, so precomposed, decomposed and reordered forms meet; stras stops inside the ss and finds
// nothing. Ignoring accents also drops Greek, Latin and Cyrillic accents, the iota subscript, İ's
// dot, and Hebrew points and cantillation. It keeps maqaf and sof pasuq, and ı stays apart from i.
// Each malformed byte becomes U+FFFD, so a surrogate's three bytes give three.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoldingTest,
    testing::Values(
        FoldCase{"GreekAccentsIgnored", "ἐν ἀρχῇ ἦν ὁ λόγος, καὶ", "λογος", true, true, "λόγος"},
        FoldCase{"GreekAccentsKept", "ἐν ἀρχῇ ἦν ὁ λόγος, καὶ", "λογος", false, false, ""},
        FoldCase{"GreekAccentedQueryKept", "ἦν ὁ λόγος, καὶ", "ΛΌΓΟΣ", false, true, "λόγος"},
        FoldCase{"GreekCapitalsAccentsIgnored", "ΚΑΙ ΛΌΓΟΣ ἮΝ", "λογος", true, true, "ΛΌΓΟΣ"},
        FoldCase{"GreekFinalSigma", "ὁ λόγος", "ΛΟΓΟΣ", true, true, "λόγος"},
        FoldCase{"GreekFinalSigmaAsMedial", "ὁ λόγος", "λογοσ", true, true, "λόγος"},
        FoldCase{"GreekOxiaIsTonos", "λ\u1F79γος", "λ\u03CCγος", false, true, "λ\u1F79γος"},
        FoldCase{"GreekIotaSubscriptIgnored", "ἐν τῷ λόγῳ", "τω λογω", true, true, "τῷ λόγῳ"},
        FoldCase{"GreekIotaSubscriptFoldsToIota", "ἐν τῷ λόγῳ", "ΤΩΙ", false, false, ""},
        FoldCase{"GreekIotaSubscriptKept", "ἐν τῷ λόγῳ", "ΤῼΙ", false, false, ""},
        FoldCase{"HebrewPointsIgnored", "בְּרֵאשִׁית בָּרָא אֱלֹהִים", "ברא אלהים", true, true, "בָּרָא אֱלֹהִים"},
        FoldCase{"HebrewCantillationIgnored", "בְּרֵאשִׁ֖ית בָּרָ֣א אֱלֹהִ֑ים", "ברא אלהים", true, true,
                 "בָּרָ֣א אֱלֹהִ֑ים"},
        FoldCase{"HebrewPointsKept", "בְּרֵאשִׁית בָּרָא אֱלֹהִים", "ברא", false, false, ""},
        FoldCase{"HebrewPointsInEitherOrder", "בְּרֵאשִׁית ב\u05B8\u05BCרָא", "ב\u05BC\u05B8רָא", false, true,
                 "ב\u05B8\u05BCרָא"},
        FoldCase{"HebrewPointsOutOfOrderInText", "בְּרֵאשִׁית ב\u05BC\u05B8רָא", "ב\u05B8\u05BCרָא", false, true,
                 "ב\u05BC\u05B8רָא"},
        FoldCase{"HebrewMaqafStays", "אֶת־הַשָּׁמַיִם", "את־השמים", true, true, "אֶת־הַשָּׁמַיִם"},
        FoldCase{"HebrewMaqafIsNoMark", "אֶת־הַשָּׁמַיִם", "אתהשמים", true, false, ""},
        FoldCase{"HebrewSofPasuqStays", "וְאֵת הָאָרֶץ׃", "הארץ׃", true, true, "הָאָרֶץ׃"},
        FoldCase{"Cyrillic", "В начале было Слово", "СЛОВО", false, true, "Слово"},
        FoldCase{"CyrillicYoAccentsIgnored", "и Ёлка", "елка", true, true, "Ёлка"},
        FoldCase{"CyrillicYoAccentsKept", "и Ёлка", "елка", false, false, ""},
        FoldCase{"LatinAccentsIgnored", "Y José dijo", "jose", true, true, "José"},
        FoldCase{"LatinAccentsKept", "Y José dijo", "jose", false, false, ""},
        FoldCase{"LatinAccentsKeptDecomposed", "Y Jose\u0301 dijo", "jose", false, false, ""},
        FoldCase{"HalfOfAnExpansion", "die Straße hin", "stras", false, false, ""},
        FoldCase{"GermanSharpS", "die Straße hin", "STRASSE", false, true, "Straße"},
        FoldCase{"GermanCapitalSharpS", "DIE STRAẞE", "straße", false, true, "STRAẞE"},
        FoldCase{"DecomposedTextPrecomposedQuery", "un cafe\u0301 noir", "caf\u00E9", false, true, "cafe\u0301"},
        FoldCase{"PrecomposedTextDecomposedQuery", "un caf\u00E9 noir", "CAFE\u0301", false, true, "caf\u00E9"},
        FoldCase{"TurkishDottedCapitalI", "İstanbul", "istanbul", true, true, "İstanbul"},
        FoldCase{"TurkishDottedCapitalIKeepsItsDot", "İstanbul", "istanbul", false, false, ""},
        FoldCase{"TurkishDotlessIStaysApart", "ılık", "ilik", true, false, ""},
        FoldCase{"LeadByteE0", "ॐ नमः शिवाय", "नमः", false, true, "नमः"},
        FoldCase{"LeadByteED", "성경 한국어 성경", "한국어", false, true, "한국어"},
        FoldCase{"HanAcrossManyPages", "太初有道，道與神同在", "道與神", false, true, "道與神"},
        FoldCase{"SurrogateBytesAreThreeBadBytes", "a\xED\xA0\x80" "b", "\uFFFD\uFFFD\uFFFDB", false, true,
                 "\xED\xA0\x80" "b"},
        FoldCase{"OverlongBytesAreBadBytes", "a\xE0\x80\xAF" "b", "a\uFFFD\uFFFD", false, true, "a\xE0\x80"},
        FoldCase{"TruncatedAtTheEnd", "ab\xCE", "b\uFFFD", false, true, "b\xCE"},
        FoldCase{"PastTheBasicPlane", "a\U0001F600 Deseret \U00010400x", "\U00010428X", false, true,
                 "\U00010400x"},
        FoldCase{"AfterBadBytes", "ab\xFF\xC3 Cd", "cD", false, true, "Cd"},
        FoldCase{"BadBytesMatchTheReplacement", "ab\xFF" "cd", "b\uFFFDc", false, true, "b\xFF" "c"}),
    [](const testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

// Texts for the checks of the map itself: every kind of folding above, and
// marks that the folding sorts.
const char* const kMapTexts[] = {
    "ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν",
    "בְּרֵאשִׁ֖ית בָּרָ֣א אֱלֹהִ֑ים אֵ֥ת הַשָּׁמַ֖יִם וְאֵ֥ת הָאָֽרֶץ׃ ב\u05BC\u05C1\u05B8 ב\u05C1\u05BC\u05B8",
    "DIE STRAẞE, İstanbul, ﬃ, cafe\u0301, a\U0001F600\xFF\xC3",
    "",
};

// For every map text and both options, source has one entry per folded byte plus one for the end,
// and that last entry equals the original length. Entries never decrease, and each lands on a
// character start in the original. The folded text is valid UTF-8 even where the original is not.
TEST(FoldingMap, HasOneEntryPerByteAndNeverGoesBack) {
  for (const bool ignoreAccents : {false, true}) {
    for (const std::string_view text : kMapTexts) {
      SCOPED_TRACE(text);
      const FoldedText folded = FoldForSearch(text, FoldOptions{ignoreAccents});
      ASSERT_EQ(folded.source.size(), folded.text.size() + 1);
      EXPECT_EQ(folded.source.back(), text.size());
      EXPECT_TRUE(utf8::IsValid(folded.text));
      for (std::size_t i = 0; i < folded.text.size(); ++i) {
        EXPECT_LE(folded.source[i], folded.source[i + 1]) << i;
        EXPECT_EQ(utf8::CharacterStart(text, folded.source[i]), folded.source[i]) << i;
      }
    }
  }
}

// FoldForSearchInto overwrites a FoldedText in place. After a longer text, neither text nor source
// may hold anything left from the earlier result.
TEST(FoldingMap, ReusedBuffersGiveTheSameAsAFreshFold) {
  FoldedText reused;
  for (const bool ignoreAccents : {false, true}) {
    // A long text first, so that a short one after it finds full buffers.
    for (const std::string& text : {std::string(kMapTexts[0]) + kMapTexts[1] + kMapTexts[2], std::string("Λόγος"),
                                   std::string(kMapTexts[1]), std::string()}) {
      FoldForSearchInto(text, FoldOptions{ignoreAccents}, reused);
      const FoldedText fresh = FoldForSearch(text, FoldOptions{ignoreAccents});
      EXPECT_EQ(reused.text, fresh.text);
      EXPECT_EQ(reused.source, fresh.source);
    }
  }
}

// Each 9-byte chunk folds to 3×6+3 = 21 bytes, so the output outgrows the input. With accents
// ignored each ΐ keeps only ι, 2 bytes, giving 6+3 = 9 bytes per chunk.
TEST(FoldingMap, LongTextsGrowTheBuffersAsTheyGo) {
  // Each ΐ becomes three characters, twice the bytes of the ASCII around it.
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "\u0390\u0390\u0390 ab";
  const FoldedText folded = FoldForSearch(text, FoldOptions{});
  EXPECT_EQ(folded.text.size(), 5000u * (18 + 3));
  EXPECT_EQ(folded.source.back(), text.size());
  EXPECT_EQ(FoldQuery(text, FoldOptions{true}).size(), 5000u * (6 + 3));
}

// Every ASCII byte, in runs long enough for the sixteen-byte path, cut
// against the non-ASCII text around it at every alignment.
std::vector<std::string> AsciiRunTexts() {
  std::string ascii;
  for (int b = 1; b < 0x80; ++b) ascii += static_cast<char>(b);
  std::vector<std::string> texts = {ascii, ascii + ascii};
  for (std::size_t cut = 0; cut < 40; ++cut) {
    texts.push_back(ascii.substr(cut, 33) + "́ἀ" + ascii.substr(0, cut) + "Î");
    texts.push_back("ͅ" + ascii.substr(cut) + "é̀" + std::string(cut, 'Z'));
  }
  for (const std::string_view text : kMapTexts) texts.emplace_back(text);
  return texts;
}

TEST(FoldingMap, TheTextAloneIsTheTextOfTheMappedFold) {
  // Starts with leftover text, so the test shows that FoldForSearchInto on a plain string replaces
  // its contents instead of appending to them.
  std::string alone = "left over from a longer text before it";
  for (const bool ignoreAccents : {false, true}) {
    for (const std::string& text : AsciiRunTexts()) {
      SCOPED_TRACE(text);
      const FoldedText mapped = FoldForSearch(text, FoldOptions{ignoreAccents});
      FoldForSearchInto(text, FoldOptions{ignoreAccents}, alone);
      EXPECT_EQ(alone, mapped.text);
      // ASCII folds byte for byte: A-Z to a-z, the rest as it is.
      for (std::size_t i = 0; i < text.size() && static_cast<unsigned char>(text[i]) < 0x80; ++i) {
        const char c = text[i];
        ASSERT_EQ(mapped.text[i], c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) << i;
        ASSERT_EQ(mapped.source[i], i);
      }
    }
  }
}

// Without accent ignoring, the decomposed é and ΐ keep their combining marks and ß becomes ss. So
// a range that ends before a mark, or between the two s, is not a whole character. Ignoring
// accents drops the marks, which makes jose at 0..4 and ι at 5..7 whole.
TEST(FoldingMap, WholeCharactersOnly) {
  const FoldedText plain = FoldForSearch("Jose\u0301 Straße \u0390", FoldOptions{});
  ASSERT_EQ(plain.text, "jose\u0301 strasse \u03B9\u0308\u0301");
  const std::size_t strasse = plain.text.find("strasse");
  const std::size_t iota = plain.text.find("\u03B9");
  // "jose" before the combining acute, either s of ß alone, ι without its accents.
  EXPECT_FALSE(MatchesWholeCharacters(plain, 0, 4));
  EXPECT_FALSE(MatchesWholeCharacters(plain, strasse, strasse + 5));
  EXPECT_FALSE(MatchesWholeCharacters(plain, strasse + 5, strasse + 7));
  EXPECT_FALSE(MatchesWholeCharacters(plain, iota, iota + 2));
  EXPECT_TRUE(MatchesWholeCharacters(plain, 0, 6));
  EXPECT_TRUE(MatchesWholeCharacters(plain, strasse, strasse + 7));
  EXPECT_TRUE(MatchesWholeCharacters(plain, strasse + 4, strasse + 6));
  EXPECT_TRUE(MatchesWholeCharacters(plain, iota, plain.text.size()));
  const FoldedText bare = FoldForSearch("Jose\u0301 \u0390", FoldOptions{true});
  ASSERT_EQ(bare.text, "jose \u03B9");
  EXPECT_TRUE(MatchesWholeCharacters(bare, 0, 4));
  EXPECT_TRUE(MatchesWholeCharacters(bare, 5, 7));
}

// FoldCaseUtf8 lowers case in every script tested and returns the folded string itself. Accents
// stay, so José and Jose differ.
TEST(FoldCase, ComparesNamesLetterCaseAsideButNotAccents) {
  EXPECT_EQ(FoldCaseUtf8("GENESIS"), FoldCaseUtf8("Genesis"));
  EXPECT_EQ(FoldCaseUtf8("ἸΩΆΝΝΗΣ"), FoldCaseUtf8("Ἰωάννης"));
  EXPECT_EQ(FoldCaseUtf8("ВТОРОЗАКОНИЕ"), FoldCaseUtf8("Второзаконие"));
  EXPECT_NE(FoldCaseUtf8("José"), FoldCaseUtf8("Jose"));
  EXPECT_EQ(FoldCaseUtf8("Genesis"), "genesis");
}

// Word starts marked with '|' in the text; the test removes the marks and
// asks at every byte.
struct WordCase {
  const char* name;
  std::string marked;
};
void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class WordStartTest : public testing::TestWithParam<WordCase> {};

TEST_P(WordStartTest, StartsWhereAReaderSeesAWordBegin) {
  std::string text;
  std::set<std::size_t> expected;
  // Each '|' records the length of the text so far, which is the byte offset of the character
  // after the mark.
  for (const char c : GetParam().marked) {
    if (c == '|') {
      expected.insert(text.size());
    } else {
      text += c;
    }
  }
  std::set<std::size_t> starts;
  // pos goes up to text.size() inclusive, so a start reported at the very end would also fail the
  // test.
  for (std::size_t pos = 0; pos <= text.size(); ++pos) {
    if (IsWordStart(text, pos)) starts.insert(pos);
  }
  EXPECT_EQ(starts, expected) << text;
}

// A word starts at a letter or digit with no letter or digit before it. An apostrophe between
// letters stays inside the word (can't, don’t), but a quote before a letter does not. Combining
// marks and Hebrew points stay inside the word, maqaf and punctuation end it, and a byte that is
// not UTF-8 counts as no letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordStartTest,
    testing::Values(WordCase{"English", "|In |the |beginning, |God |created"},
                    WordCase{"StartOfText", "|God"},
                    WordCase{"AfterPunctuation", "|Amen.|Amen (|Selah)!\"|Yea\""},
                    WordCase{"Apostrophe", "|can't |stop, |rock '|n' |roll, '|tis"},
                    WordCase{"RightQuoteApostrophe", "|don’t ‘|go’"},
                    WordCase{"Digits", "|chapter |3:|16 |v3 |3rd"},
                    WordCase{"GreekAccented", "|ἐν |ἀρχῇ |ἦν |ὁ |λόγος·"},
                    WordCase{"GreekDecomposed", "|λο\u0301γος |και\u0300"},
                    WordCase{"HebrewPointed", "|בְּרֵאשִׁ֖ית |בָּרָ֣א |אֱלֹהִ֑ים"},
                    WordCase{"HebrewMaqaf", "|אֶת־|הַשָּׁמַיִם׃"},
                    WordCase{"AfterBadByte", "\xFF|ab \xC3|cd"},
                    WordCase{"NoLettersAtAll", "... -- !"}),
    [](const testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

// A word search rejects a match that follows a folded letter or number
// without mapping it back; that is sound only if no character of any script
// folds to a letter or number unless the original begins no word after it.
TEST(FollowsLetterOrNumber, NoFoldedCharacterHidesAWordStart) {
  std::vector<std::string> wrong;
  for (char32_t ch = 1; ch < 0x40000; ++ch) {
    if (ch >= 0xD800 && ch <= 0xDFFF) continue;
    std::string text;
    utf8::Append(text, ch);
    const std::size_t word = text.size();
    text += "a";
    for (const bool ignoreAccents : {false, true}) {
      const std::string folded = FoldForSearch(text, FoldOptions{ignoreAccents}).text;
      // Folding must end in the a itself, so folded.size() - 1 is its position.
      ASSERT_EQ(folded.back(), 'a');
      if (FollowsLetterOrNumber(folded, folded.size() - 1) && IsWordStart(text, word) && wrong.size() < 10) {
        wrong.push_back(text);
      }
    }
  }
  EXPECT_TRUE(wrong.empty()) << testing::PrintToString(wrong);
}

// The whole character ending at the position is decoded. λ's two bytes count as a letter, while a
// middle dot, a combining mark or a non-UTF-8 byte do not, and position 0 has nothing before it.
TEST(FollowsLetterOrNumber, LooksAtTheWholeCharacterBefore) {
  EXPECT_TRUE(FollowsLetterOrNumber("ab", 1));
  EXPECT_TRUE(FollowsLetterOrNumber("7a", 1));
  EXPECT_TRUE(FollowsLetterOrNumber("λόγος", 2));  // after λ, two bytes
  EXPECT_FALSE(FollowsLetterOrNumber(" a", 1));
  EXPECT_FALSE(FollowsLetterOrNumber("a", 0));
  EXPECT_FALSE(FollowsLetterOrNumber("\u00B7a", 2));   // a middle dot
  EXPECT_FALSE(FollowsLetterOrNumber("e\u0301a", 3));  // a combining mark is no letter
  EXPECT_FALSE(FollowsLetterOrNumber("\xFF" "a", 1));   // nor a byte that is not UTF-8
}

struct ScriptCase {
  const char* name;
  char32_t ch;
  bool withoutBlanks;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class ScriptTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptTest, KnowsTheScriptsWithoutBlanks) {
  EXPECT_EQ(WrittenWithoutBlanks(GetParam().ch), GetParam().withoutBlanks);
}

// Han in its extension blocks, kana, Thai, Lao, Khmer and Myanmar are written without blanks.
// Hangul, alphabets, the ideographic full stop and emoji are not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptTest,
    testing::Values(ScriptCase{"Han", U'神', true}, ScriptCase{"HanExtensionA", U'\u3400', true},
                    ScriptCase{"HanExtensionB", U'\U00020000', true}, ScriptCase{"Hiragana", U'の', true},
                    ScriptCase{"Katakana", U'カ', true}, ScriptCase{"Thai", U'ก', true}, ScriptCase{"Lao", U'ລ', true},
                    ScriptCase{"Khmer", U'ក', true}, ScriptCase{"Myanmar", U'မ', true},
                    ScriptCase{"Hangul", U'한', false}, ScriptCase{"Latin", U'a', false},
                    ScriptCase{"Greek", U'α', false}, ScriptCase{"Hebrew", U'א', false},
                    ScriptCase{"Arabic", U'ب', false}, ScriptCase{"IdeographicFullStop", U'。', false},
                    ScriptCase{"Emoji", U'\U0001F600', false}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl
