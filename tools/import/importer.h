#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/library/import_progress.h"
#include "core/text/text_encoding.h"
#include "import/commentary_report.h"
#include "import/nave.h"

// The whole import: a SWORD Bible module, Nave's Topical Bible and Strong's
// proper names into a complete data folder for the reader.
namespace vl::import {

struct ImportOptions {
  std::filesystem::path outDir;
  std::string module = "KJV";         // name or abbreviation of a Bible module
  std::string dictionary = "Nave";    // topical dictionary module
  bool names = true;                  // names dictionary from Strong's
  bool wordStudy = true;              // a tagged Bible's Strong's numbers and dictionaries
  std::string hebrew = "StrongsHebrew";
  std::string greek = "StrongsGreek";
  bool psalmTitles = true;            // Psalm titles on a line of their own before verse 1
  bool straightQuotes = true;
  bool utf8 = false;                  // a UTF-8 folder even when the code page holds the text
  bool force = false;                 // replace an existing bible.dat
  bool quiet = false;                 // no progress lines
  // Told after each book read and as each later stage begins.
  std::function<void(const ImportProgress&)> onProgress;
  std::string swordPath;              // SWORD data folder; empty: SWORD's own search
};

struct ImportReport {
  std::string title;
  std::string language;         // the module's language ('en' when it gives none)
  bool localizedNames = false;  // book names from SWORD's locale for it
  TextEncoding encoding = TextEncoding::kWindows1252;  // the folder's
  int books = 0, chapters = 0, verses = 0, emptyVerses = 0;
  int testamentBooks[2] = {0, 0};
  int testamentVerses[2] = {0, 0};
  std::size_t textNear = 0, textDropped = 0, textUnknown = 0;  // characters outside the code page
  std::size_t dictNear = 0, dictDropped = 0, dictUnknown = 0;
  std::size_t topics = 0;
  std::size_t mergedTopics = 0;  // lines of a headword that came again
  ReferenceCounts references;
  std::size_t names = 0;
  std::size_t namesWithoutMeaning = 0;
  std::string namesFrom;        // the Bible module the names were read from
  int psalmTitles = 0;          // written before their Psalm's verse 1
  std::string otherBooks;       // what was left out of the module, said openly
  bool bookForms = false;       // the language's book forms written beside the Bible
  std::size_t wordTags = 0, unplacedWordTags = 0, lexiconEntries = 0;
  double seconds = 0;
  std::optional<CommentaryReport> commentary;  // set when the module was a commentary
};

// Throws ImportError with a message for the user.
ImportReport RunImport(const ImportOptions& options, std::ostream& progress);

// A short account of what was written; verbose adds what was left out.
std::string Summary(const ImportReport& report, bool verbose = false);

// The file names the catalogue gives (fixed by the importer).
inline constexpr const char* kWordDictionaryFile = "dictionary.txt";
inline constexpr const char* kNamesDictionaryFile = "names.txt";
inline constexpr const char* kUnitsFile = "units.rtf";
// The English Bible whose text and tags choose the names for a Bible in
// another language.
inline constexpr const char* kNamesBible = "KJV";

}  // namespace vl::import
