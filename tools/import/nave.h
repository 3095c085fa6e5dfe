#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/text/text_encoding.h"

// Nave's Topical Bible (SWORD module "Nave", TEI markup) into entries of the
// word dictionary: headword, the topic's whole outline without its
// references, and every reference in the reader's own form ('Exo 6:16-20').
namespace vl::import {

class VerseIndex;

struct ReferenceCounts {
  std::size_t written = 0;
  std::size_t garbled = 0;       // tagging that does not agree with itself
  std::size_t crossChapter = 0;  // ranges over a chapter end: no reader form
  std::size_t otherCanon = 0;    // books outside the 66
  std::size_t notInText = 0;     // chapter or verse the imported text lacks
  std::size_t duplicate = 0;     // repeated within a topic
  std::size_t recovered = 0;     // read back from a wrongly tagged numbered book
  std::set<std::string> garbledTopics;  // headwords that lost a reference to garbled tagging
  std::size_t Dropped() const { return garbled + crossChapter + otherCanon + notInText + duplicate; }
};

struct ConvertedReference {
  enum class Status { Ok, Garbled, CrossChapter, OtherCanon, NotInText };
  Status status = Status::Garbled;
  std::string text;  // 'Gen 8:20', 'Joh 3:16-18', 'Psa 23' when Ok
};

// How references name their books: for each canonical book, its forms in
// order of preference; the first that keeps the reference short enough is
// written, else the last.
struct ReferenceBookNames {
  std::vector<std::vector<std::string>> forms;  // UTF-8
};

// The English names' shortest abbreviations ('Exo', 'Ps').
const ReferenceBookNames& EnglishReferenceNames();

// A translation's own book names (in the folder's encoding, canonical
// order): the whole name, else its shortest beginning of three letters,
// else of two, that the reader's book lookup takes to the book ('Juan', 'Deu').
ReferenceBookNames ReferenceNamesOf(const std::vector<std::string>& bookNames,
                                    TextEncoding encoding = TextEncoding::kWindows1252);

// The longest reference that fits the reader's reference list with the
// book's three-letter abbreviation ('1Chr 29:10-13'); a longer one
// ('Psa 119:100-102') takes the book's shortest prefix instead ('Ps').
inline constexpr std::size_t kMaxReferenceLength = 14;

// One <ref osisRef="..."> of an entry: its osisRef, the text it shows, and
// the markup right before and right after it. index may be null (no check
// that the passage exists).
ConvertedReference ConvertReference(std::string_view osisRef, std::string_view shown, std::string_view before,
                                    std::string_view after, const VerseIndex* index,
                                    const ReferenceBookNames& names = EnglishReferenceNames());

struct NaveEntry {
  std::string headword;
  std::string definition;
  std::vector<std::string> references;
};

NaveEntry ConvertNaveEntry(std::string_view key, std::string_view raw, const VerseIndex* index,
                           ReferenceCounts& counts, const ReferenceBookNames& names = EnglishReferenceNames());

// The topics in the module's order, one line per headword: a headword that
// comes again (letter case ignored, as the reader compares them) adds its
// outline and its new references to the first one, which the reader finds.
class TopicList {
 public:
  void Add(NaveEntry entry, ReferenceCounts& counts);
  const std::vector<NaveEntry>& Topics() const { return topics_; }
  std::size_t Merged() const { return merged_; }

 private:
  std::vector<NaveEntry> topics_;
  std::unordered_map<std::string, std::size_t> byHeadword_;
  std::size_t merged_ = 0;
};

// A field of a dictionary line: no "|" or ";", blanks collapsed.
std::string CleanField(std::string_view text);

}  // namespace vl::import
