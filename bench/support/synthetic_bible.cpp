/*
 * Builds a Bible-sized folder of English-like text for the benchmarks. WriteSyntheticBible spreads
 * the fixed book, chapter and verse counts evenly and takes every verse line from VerseText, all
 * drawn from one seeded generator. It writes each book with WriteFile and appends one encoded
 * record per book to the map of its testament.
 */
#include "synthetic_bible.h"

#include <fstream>
#include <random>
#include <string_view>
#include <vector>

#include "core/store/map_file.h"

namespace vl::bench {
namespace {

// The first 39 of the 66 books go to ot, the rest to nt.
constexpr int kOldTestamentBooks = 39;
constexpr int kBooks = 66;
constexpr int kChapters = 1189;
constexpr int kVerses = 31102;

// Frequent words first; the draw favours the front of the list, so the
// text has the skewed letter and word mix of real prose. 'love' and its
// neighbours come up about as often as in a real Bible.
constexpr std::string_view kWords[] = {
    "the", "and", "of", "to", "that", "in", "he", "shall", "unto", "for", "i", "his", "a", "lord", "they",
    "be", "is", "him", "not", "them", "it", "with", "all", "thou", "thy", "was", "god", "which", "my", "me",
    "said", "but", "ye", "their", "have", "will", "thee", "from", "as", "are", "when", "this", "out", "were",
    "upon", "man", "by", "you", "israel", "king", "son", "up", "there", "hath", "then", "people", "came",
    "had", "house", "into", "on", "her", "come", "one", "we", "children", "s", "before", "your", "also",
    "day", "land", "men", "let", "go", "against", "hand", "saying", "us", "made", "went", "no", "even",
    "do", "now", "behold", "saith", "therefore", "every", "these", "because", "or", "after", "our",
    "things", "father", "down", "sons", "hast", "david", "o", "make", "say", "may", "over", "did", "what",
    "earth", "according", "at", "jerusalem", "she", "things", "brought", "forth", "heart", "cities",
    "servant", "water", "holy", "name", "word", "city", "great", "heaven", "spirit", "whom", "glory"};
constexpr std::string_view kRareWords[] = {"love", "loved", "loveth", "glove", "beloved", "lovingkindness"};

std::string VerseText(std::mt19937& random, int verse) {
  // Index draws with p = 0.04 have a mean of 24, so the first few dozen words dominate; draws past
  // the list wrap round by the modulo.
  std::geometric_distribution<std::size_t> frequent(0.04);
  std::uniform_int_distribution<int> words(14, 32);
  std::uniform_int_distribution<int> percent(0, 999);
  std::string line = std::to_string(verse);
  const int count = words(random);
  for (int w = 0; w < count; ++w) {
    line += ' ';
    const int roll = percent(random);
    std::string word;
    // About 2 words in 1000 come from the rare list, where roll + w spreads the six forms over
    // positions: roll 1 at w 4 gives index 5.
    if (roll < 2) {
      word = kRareWords[static_cast<std::size_t>(roll + w) % std::size(kRareWords)];
    } else {
      word = kWords[frequent(random) % std::size(kWords)];
    }
    // Every listed word starts with a lowercase letter, so this shift gives its capital: for the
    // first word of each verse and about 1.4% of the rest.
    if (w == 0 || roll > 985) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    line += word;
    // Rolls 941 to 980 add a comma, and 981 to 999 a colon.
    if (roll > 940) line += roll > 980 ? ":" : ",";
  }
  line += ".";
  return line;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::array<std::string, 2> WriteSyntheticBible(const std::filesystem::path& folder) {
  // One fixed seed, drawn in the same order each time, makes every run write the same text.
  std::mt19937 random(66);
  std::array<std::string, 2> maps;
  int chaptersLeft = kChapters;
  int versesLeft = kVerses;
  for (int book = 0; book < kBooks; ++book) {
    const int testament = book < kOldTestamentBooks ? 0 : 1;
    const int booksLeft = kBooks - book;
    // Dividing what is left by the books left pushes the remainder to the end: the first book gets
    // 1189 / 66 = 18, and the last book takes all that remains, so the total is exactly 1189.
    const int chapters = chaptersLeft / booksLeft;
    const std::string name = "Book" + std::to_string(book + 1);
    std::string text;
    for (int chapter = 1; chapter <= chapters; ++chapter) {
      // The divisor counts the chapters left in the whole Bible, this one included, so each
      // chapter gets an even share and the last takes the rest; the first gets 31102 / 1189 = 26.
      const int verses = versesLeft / (chaptersLeft - chapter + 1);
      text += "CHAPTER " + std::to_string(chapter) + "\r\n";
      for (int verse = 1; verse <= verses; ++verse) text += VerseText(random, verse) + "\r\n";
      versesLeft -= verses;
    }
    chaptersLeft -= chapters;
    const std::filesystem::path dir = folder / (testament == 0 ? "ot" : "nt");
    std::filesystem::create_directories(dir);
    WriteFile(dir / (name + ".txt"), text);
    // No book has more than 19 chapters, so the count fits the byte.
    maps[testament] += EncodeBookRecord(name, static_cast<std::uint8_t>(chapters));
  }
  WriteFile(folder / "ot" / "map.txt", maps[0]);
  WriteFile(folder / "nt" / "map.txt", maps[1]);
  // Each folder is returned with a trailing slash, as its testament prefix.
  return {(folder / "ot/").string(), (folder / "nt/").string()};
}

}  // namespace vl::bench
