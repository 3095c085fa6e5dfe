#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Nave's Topical Bible (SWORD module "Nave", TEI markup) into entries of the
// word dictionary: headword, a short definition made of the topic's outline
// without its references, and the references in the reader's own form.
namespace vl::import {

class VerseIndex;

struct ReferenceCounts {
  std::size_t written = 0;
  std::size_t garbled = 0;       // tagging that does not agree with itself
  std::size_t crossChapter = 0;  // ranges over a chapter end: no reader form
  std::size_t otherCanon = 0;    // books outside the 66
  std::size_t notInText = 0;     // chapter or verse the imported text lacks
  std::size_t overLimit = 0;     // beyond the first kMaxReferences of a topic
  std::size_t duplicate = 0;     // repeated within a topic
  std::size_t Dropped() const { return garbled + crossChapter + otherCanon + notInText + overLimit + duplicate; }
};

struct ConvertedReference {
  enum class Status { Ok, Garbled, CrossChapter, OtherCanon, NotInText };
  Status status = Status::Garbled;
  std::string text;  // 'Genesis 8:20', 'John 3:16-18', 'Psalms 23' when Ok
};

// One <ref osisRef="..."> of an entry: its osisRef, the text it shows, and
// the markup right before and right after it. index may be null (no check
// that the passage exists).
ConvertedReference ConvertReference(std::string_view osisRef, std::string_view shown, std::string_view before,
                                    std::string_view after, const VerseIndex* index);

struct NaveEntry {
  std::string headword;
  std::string definition;
  std::vector<std::string> references;
};

inline constexpr std::size_t kMaxReferences = 40;
inline constexpr std::size_t kMaxDefinition = 300;

NaveEntry ConvertNaveEntry(std::string_view key, std::string_view raw, const VerseIndex* index,
                           ReferenceCounts& counts);

// A field of a dictionary line: no "|" or ";", blanks collapsed.
std::string CleanField(std::string_view text);

}  // namespace vl::import
