#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/canon/verse_key.h"
#include "core/text/text_encoding.h"
#include "core/wordstudy/lexicon.h"
#include "import/folder_text.h"
#include "import/verse_text.h"

// The word study's side files of a tagged Bible: each verse's Strong's
// numbers at their words' places in the chapter files, and the Strong's
// dictionaries with how this Bible renders each word.
namespace vl::import {

class DataFolderWriter;
class SwordLibrary;

class WordStudyImport {
 public:
  // encoding: the folder's, in which the verses' texts are given.
  explicit WordStudyImport(VerseTextOptions options, TextEncoding encoding = TextEncoding::kWindows1252)
      : options_(options), text_(encoding) {}

  // One verse: its markup, its text as the chapter file writes it after
  // "number blank", and its canonical title (UTF-8, as the markup gave it).
  void AddVerse(const VerseKey& key, std::string_view osis, std::string_view text, std::string_view title);

  // The dictionaries' entries; renderings are counted from the verses added.
  void AddLexiconEntry(char language, std::string_view key, std::string_view raw);

  bool HasTags() const { return tags_ > 0; }
  std::size_t Tags() const { return tags_; }
  std::size_t Unplaced() const { return unplaced_; }
  std::size_t LexiconEntries() const { return entries_.size(); }

  std::string TagsFile() const;
  std::string LexiconFile() const;

 private:
  void CountRendering(const StrongsNumber& number, std::string_view word);
  VerseTextOptions options_;
  FolderText text_;  // its own, so that the report's counts stay the text's
  std::string lines_;
  std::size_t tags_ = 0, unplaced_ = 0;
  std::vector<LexiconEntry> entries_;
  // How often each number is rendered by each spelling (the folder's bytes),
  // by the number's index; a number has few spellings, so a list will do.
  std::unordered_map<std::uint32_t, std::vector<std::pair<std::string, int>>> renderings_;
};

// Adds the side files to writer when the Bible has tags, reading the
// Strong's dictionaries hebrew and greek into study unless they were fed to
// it already (with the names); say tells the user what is left out.
void WriteWordStudy(WordStudyImport& study, const SwordLibrary& library, const std::string& hebrew,
                    const std::string& greek, DataFolderWriter& writer, const std::function<void(const std::string&)>& say);

}  // namespace vl::import
