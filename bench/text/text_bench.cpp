// Search folding of a UTF-8 Greek Bible beside the upper-casing of a
// Windows-1252 English one of the same size, in the same run: the folding
// goes verse line by verse line through one buffer, as a search does, the
// upper-casing over the whole text, as the search of a book does.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "core_benchmarks.h"
#include "core/text/code_page.h"
#include "core/text/text_folding.h"
#include "core/text/utf8.h"

namespace vl {
namespace {

constexpr std::size_t kTextBytes = 8 * 1024 * 1024;

// Polytonic words of the Gospel of John, the frequent ones first.
constexpr std::string_view kGreekWords[] = {
    "καὶ", "ὁ", "τὸν", "ἐν", "τῷ", "αὐτοῦ", "δὲ", "ἦν", "λόγος", "θεόν", "θεὸς", "πρὸς", "τὴν",
    "οὐκ", "ἀρχῇ", "οὗτος", "πάντα", "δι᾽", "αὐτῷ", "ἐγένετο", "ζωὴ", "φῶς", "ἀνθρώπων", "σκοτίᾳ",
    "φαίνει", "αὐτὸ", "κατέλαβεν", "ἄνθρωπος", "ἀπεσταλμένος", "παρὰ", "θεοῦ", "ὄνομα", "Ἰωάννης",
    "ἦλθεν", "εἰς", "μαρτυρίαν", "ἵνα", "μαρτυρήσῃ", "περὶ", "φωτός", "πιστεύσωσιν", "ἐκεῖνος",
    "ἀληθινόν", "φωτίζει", "πάντα", "ἄνθρωπον", "ἐρχόμενον", "κόσμον", "κόσμῳ", "ἔγνω", "ἴδια",
    "ἴδιοι", "παρέλαβον", "ὅσοι", "ἔλαβον", "ἔδωκεν", "ἐξουσίαν", "τέκνα", "γενέσθαι", "πιστεύουσιν",
    "σὰρξ", "ἐσκήνωσεν", "ἡμῖν", "ἐθεασάμεθα", "δόξαν", "μονογενοῦς", "πατρός", "πλήρης", "χάριτος",
    "ἀληθείας", "ΙΗΣΟΥΣ", "ΧΡΙΣΤΟΣ", "Ἰησοῦς", "Χριστὸς", "ἀγάπη", "ἠγάπησεν", "ἀγαπᾷ"};

constexpr std::string_view kEnglishWords[] = {
    "the", "and", "of", "to", "that", "in", "he", "shall", "unto", "for", "I", "his", "a", "LORD", "they",
    "be", "is", "him", "not", "them", "it", "with", "all", "thou", "thy", "was", "God", "which", "my", "me",
    "said", "but", "ye", "their", "have", "will", "thee", "from", "as", "are", "when", "this", "out", "were",
    "Word", "beginning", "light", "darkness", "comprehended", "witness", "world", "glory", "grace", "truth"};

// Verse lines of the given words, about kTextBytes in all, the same every run.
template <std::size_t N>
std::vector<std::string> VerseLines(const std::string_view (&words)[N]) {
  std::mt19937 random(1611);
  std::geometric_distribution<std::size_t> frequent(0.06);
  std::uniform_int_distribution<int> count(14, 32);
  std::vector<std::string> lines;
  std::size_t total = 0;
  for (int verse = 1; total < kTextBytes; ++verse) {
    std::string line = std::to_string(verse % 176 + 1);
    for (int w = count(random); w > 0; --w) {
      line += ' ';
      line += words[frequent(random) % N];
    }
    line += verse % 7 == 0 ? "." : ",";
    total += line.size() + 2;
    lines.push_back(std::move(line));
  }
  return lines;
}

const std::vector<std::string>& GreekLines() {
  static const std::vector<std::string> lines = VerseLines(kGreekWords);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += line + "\r\n";
  return joined;
}

const std::string& EnglishText() {
  static const std::string text = Joined(VerseLines(kEnglishWords));
  return text;
}

const std::string& GreekText() {
  static const std::string text = Joined(GreekLines());
  return text;
}

std::size_t Bytes(const std::vector<std::string>& lines) {
  std::size_t total = 0;
  for (const std::string& line : lines) total += line.size() + 2;  // and its CR LF
  return total;
}

void FoldGreek(benchmark::State& state, bool ignoreAccents) {
  const std::vector<std::string>& lines = GreekLines();
  FoldedText folded;
  for (auto _ : state) {
    std::size_t foldedBytes = 0;
    for (const std::string& line : lines) {
      FoldForSearchInto(line, FoldOptions{ignoreAccents}, folded);
      foldedBytes += folded.text.size();
    }
    benchmark::DoNotOptimize(foldedBytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bytes(lines)));
}

void BM_FoldGreek(benchmark::State& state) { FoldGreek(state, false); }
BENCHMARK(BM_FoldGreek)->Unit(benchmark::kMillisecond);

void BM_FoldGreekIgnoringAccents(benchmark::State& state) { FoldGreek(state, true); }
BENCHMARK(BM_FoldGreekIgnoringAccents)->Unit(benchmark::kMillisecond);

void BM_UpperEnglish(benchmark::State& state) {
  const std::string& text = EnglishText();
  std::string upper(text.size(), '\0');
  for (auto _ : state) {
    cp1252::UpperInto(text, upper.data());
    benchmark::DoNotOptimize(upper.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_UpperEnglish)->Unit(benchmark::kMillisecond);

// The passage view measures a whole text in UTF-16 units when it shows it.
void Utf16Length(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(utf8::Utf16Length(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_Utf16LengthGreek(benchmark::State& state) { Utf16Length(state, GreekText()); }
BENCHMARK(BM_Utf16LengthGreek)->Unit(benchmark::kMillisecond);

void BM_Utf16LengthAscii(benchmark::State& state) { Utf16Length(state, EnglishText()); }
BENCHMARK(BM_Utf16LengthAscii)->Unit(benchmark::kMillisecond);

// The figures reported beside the table, and what they were measured on.
const std::vector<bench::RatioReporter::Figure> kFigures = {{"BM_FoldGreek", "BM_UpperEnglish", 0},
                                                            {"BM_FoldGreekIgnoringAccents", "BM_UpperEnglish", 0}};
std::string ReportNote() { return "Folding about 8 MB of Greek line by line beside upper-casing as much English:"; }

}  // namespace
}  // namespace vl

int main(int argc, char** argv) { return vl::bench::RunCoreBenchmarks(argc, argv, vl::kFigures, vl::ReportNote); }
