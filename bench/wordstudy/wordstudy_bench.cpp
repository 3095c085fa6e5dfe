// The word study on a tagged Bible: opening its tags, every verse with
// H430 listed with its text, and the word at a caret with its entry, each
// beside a baseline of the same run.

#include <optional>

#include "bench_support.h"
#include "core_benchmarks.h"
#include "core/canon/chapter_verses.h"
#include "core/files/data_files.h"
#include "core/session/catalogue.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "core/wordstudy/concordance.h"
#include "core/wordstudy/lexicon.h"
#include "core/wordstudy/verse_lines.h"
#include "core/wordstudy/verse_words.h"
#include "core/wordstudy/word_tags.h"

namespace vl {
namespace {

std::string Folder() {
  static const std::string folder = bench::BenchDataFolder();
  return folder;
}

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue = LoadCatalogue(Folder());
  return catalogue;
}

const std::optional<WordTags>& Tags() {
  static const std::optional<WordTags> tags = WordTags::Open(Folder());
  return tags;
}

const std::optional<Lexicon>& TheLexicon() {
  static const std::optional<Lexicon> lexicon = Lexicon::Open(Folder());
  return lexicon;
}

bool NeedTags(benchmark::State& state) {
  if (Tags() && TheLexicon()) return true;
  state.SkipWithError("the data folder has no word study (import a tagged Bible such as the KJV)");
  return false;
}

void BM_ReadTagsFile(benchmark::State& state) {
  if (!NeedTags(state)) return;
  const std::string path = (std::filesystem::path(Folder()) / kWordTagsFile).string();
  for (auto _ : state) {
    std::string content = ReadDataFile(path);
    benchmark::DoNotOptimize(content.data());
  }
}
BENCHMARK(BM_ReadTagsFile)->Unit(benchmark::kMillisecond);

void BM_OpenWordTags(benchmark::State& state) {
  if (!NeedTags(state)) return;
  for (auto _ : state) {
    std::optional<WordTags> tags = WordTags::Open(Folder());
    benchmark::DoNotOptimize(tags->TagCount());
  }
}
BENCHMARK(BM_OpenWordTags)->Unit(benchmark::kMillisecond);

void BM_OpenLexicon(benchmark::State& state) {
  if (!NeedTags(state)) return;
  for (auto _ : state) {
    std::optional<Lexicon> lexicon = Lexicon::Open(Folder());
    benchmark::DoNotOptimize(lexicon->Size());
  }
}
BENCHMARK(BM_OpenLexicon)->Unit(benchmark::kMillisecond);

// The book files of the Old Testament, each read once: what listing a
// word found all over it cannot do without.
void BM_ReadOldTestamentFiles(benchmark::State& state) { bench::ReadTestamentFiles(state, TheCatalogue().prefixes[0]); }
BENCHMARK(BM_ReadOldTestamentFiles)->Unit(benchmark::kMillisecond);

// Every verse with H430, grouped by book, with each verse's line.
void BM_ConcordanceH430Listed(benchmark::State& state) {
  if (!NeedTags(state)) return;
  std::size_t verses = 0;
  for (auto _ : state) {
    const Concordance god = BuildConcordance(*Tags(), {'H', 430});
    std::vector<VerseKey> keys;
    keys.reserve(god.verses.size());
    for (const ConcordanceVerse& v : god.verses) keys.push_back(v.key);
    const std::vector<std::string> lines = ReadVerseLines(TheCatalogue().prefixes, keys);
    verses = lines.size();
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["verses"] = static_cast<double>(verses);
}
BENCHMARK(BM_ConcordanceH430Listed)->Unit(benchmark::kMillisecond);

// John 3 as the passage view holds it, the caret on 'loved' in verse 16.
struct Caret {
  std::string chapter;
  std::size_t offset = 0;
};

const Caret& JohnThree() {
  static const Caret caret = [] {
    ScriptureStore store(TheCatalogue().prefixes);
    std::string book = "JOHN";
    Caret c{store.GetPassage(book, 3), 0};
    for (const VerseSpan& span : SplitVerses(c.chapter)) {
      if (span.verse == 16) c.offset = c.chapter.find("loved", span.start);
    }
    return c;
  }();
  return caret;
}

// What the reader does already on every passage shown: its verses split.
void BM_SplitJohnThree(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SplitVerses(JohnThree().chapter).data());
}
BENCHMARK(BM_SplitJohnThree)->Unit(benchmark::kMicrosecond);

// The caret moved: its verse, the verse's words, the word at the caret and
// its entries.
void BM_WordAtCaret(benchmark::State& state) {
  if (!NeedTags(state)) return;
  const std::vector<VerseSpan> spans = SplitVerses(JohnThree().chapter);
  std::string found;
  for (auto _ : state) {
    const VerseSpan* span = VerseAt(spans, JohnThree().offset);
    const std::string_view line = std::string_view(JohnThree().chapter).substr(span->start, span->length);
    const std::vector<VerseWord> words = WordsOfVerse(line, Tags()->Words({43, 3, span->verse}));
    const VerseWord* word = WordAt(words, JohnThree().offset - span->start);
    for (const StrongsNumber& n : word->numbers) benchmark::DoNotOptimize(TheLexicon()->Find(n));
    found = std::string(line.substr(word->start, word->length));
  }
  if (found != "loved") state.SkipWithError(("the caret found '" + found + "', not 'loved'").c_str());
}
BENCHMARK(BM_WordAtCaret)->Unit(benchmark::kMicrosecond);

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {
    {"BM_OpenWordTags", "BM_ReadTagsFile", 0},
    {"BM_ConcordanceH430Listed", "BM_ReadOldTestamentFiles", 50},
    {"BM_WordAtCaret", "BM_SplitJohnThree", 5}};
std::string ReportNote() { return "data: " + Folder(); }

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunCoreBenchmarks(argc, argv, vl::kFigures, vl::ReportNote); }
