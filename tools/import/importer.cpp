/*
 * Runs an import from a SWORD library into a reader's data folder. RunImport checks the output
 * folder first by building the DataFolderWriter and passes a commentary module to
 * ImportCommentary. Otherwise it reads the Bible, strips its text, and picks the folder's encoding
 * from how the whole text and the book names fit Windows-1252. It then adds the books, the word
 * dictionary of Nave topics, the names dictionary built from the Strong's lexicons and an English
 * text's spelling, the units table and, last, the catalogue to the writer, which commits them
 * together. Summary turns the resulting ImportReport into the report shown to the user.
 */
#include "import/importer.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <sstream>

#include "import/book_files.h"
#include "import/book_forms.h"
#include "import/book_names.h"
#include "import/commentary_import.h"
#include "import/code_page_mapping.h"
#include "import/data_folder.h"
#include "import/strongs_names.h"
#include "import/strongs_tags.h"
#include "import/text_words.h"
#include "import/sword_library.h"
#include "import/other_books.h"
#include "import/psalm_titles.h"
#include "import/units_table.h"
#include "import/utf8_book_names.h"
#include "import/utf8_text.h"
#include "import/verse_index.h"
#include "import/verse_text.h"
#include "import/word_study_import.h"
#include "core/canon/bible_books.h"
#include "core/library/edition_title.h"
#include "core/session/folder_format.h"
#include "core/store/book_forms.h"
#include "core/store/map_file.h"
#include "core/text/code_page.h"

namespace vl::import {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kWordCaption = "Topical Dictionary";
constexpr std::string_view kNamesCaption = "Bible Names Dictionary";

// Used in error messages: one installed module of the type per line, with the abbreviation added
// only when it differs from the name, and "(none)" when there is no such module.
std::string InstalledList(const SwordLibrary& library, std::string_view type) {
  std::string list;
  for (const ModuleInfo& m : library.Modules()) {
    if (m.type != type) continue;
    list += "\n  " + m.name;
    if (!m.abbreviation.empty() && m.abbreviation != m.name) list += " (" + m.abbreviation + ")";
    list += ": " + m.description;
  }
  return list.empty() ? "\n  (none)" : list;
}

ModuleInfo Require(const SwordLibrary& library, const std::string& name, std::string_view type,
                   std::string_view what) {
  // On failure the message lists what is installed, so the user sees which names can be given.
  if (auto info = library.Find(name, type)) return *info;
  throw ImportError("the " + std::string(what) + " module '" + name + "' is not installed. Installed " +
                    std::string(what) + " modules:" + InstalledList(library, type));
}

bool IsEnglish(const std::string& language) {
  // An empty language counts as English, and so do "en" and tags beginning with "en-" or "en_"
  // (rfind at 0 tests a prefix); "eng" does not.
  return language.empty() || language == "en" || language.rfind("en-", 0) == 0 || language.rfind("en_", 0) == 0;
}

// The books' names in the translation's own language, as SWORD's locale
// for it gives them (English ones when SWORD has no locale for it): in the
// code page when it has their letters, and in UTF-8.
struct BookNames {
  // Reset to nullopt once any name has no Windows-1252 form; only utf8 is usable then.
  std::optional<std::vector<std::string>> codePage;
  std::vector<std::string> utf8;
  std::string outsideCodePage;  // the first name whose letters the code page lacks
  bool localized = false;
};

BookNames BookNamesOf(const ModuleInfo& bible) {
  BookNames names;
  // An English Bible, or a language for which SWORD gives no names, keeps the data folder's
  // English names in both forms.
  const std::vector<std::string> own =
      IsEnglish(bible.language) ? std::vector<std::string>{} : SwordLibrary::LocalizedBookNames(bible.language);
  if (own.empty()) {
    names.codePage = EnglishBookNames();
    for (const CanonBook& book : CanonBooks()) names.utf8.emplace_back(book.dataName);
    return names;
  }
  names.localized = true;
  names.codePage.emplace();
  for (const std::string& name : own) {
    std::string utf8 = TypedUtf8BookName(name);
    // A name made only of blanks and punctuation leaves nothing to type, so the import stops.
    if (utf8.empty()) {
      throw ImportError("the module " + bible.name + " has a book name without letters: '" + name + "' (language " +
                        bible.language + ")");
    }
    names.utf8.push_back(std::move(utf8));
    std::optional<std::string> typed = TypedBookName(name);
    // After the first name the code page cannot hold, codePage stays reset and later names go only
    // to utf8, so outsideCodePage keeps that first name.
    if (names.codePage && typed && !typed->empty()) {
      names.codePage->push_back(std::move(*typed));
    } else if (names.codePage) {
      names.codePage.reset();
      names.outsideCodePage = name;
    }
  }
  return names;
}

// Why the Bible is written in UTF-8; empty for the code page.
std::string WhyUtf8(const ImportOptions& options, const ModuleInfo& bible, const BookNames& names,
                    const CodePageMapper& text, const std::string& language) {
  // The reasons are tried in this order, and the first one found is reported.
  if (options.utf8) return "asked for with --utf8";
  if (!names.codePage) {
    return "its book name '" + names.outsideCodePage + "' (language " + language +
           ") has letters outside Windows-1252";
  }
  // Empty when the text loses at most one character in a thousand, and then the code page is kept.
  return CodePageLoss(text, "the text of " + bible.name + " (language " + language + ")");
}

std::string Plural(int count, const std::string& noun) {
  // Plural(1, "book") gives "1 book", and Plural(66, "book") gives "66 books".
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The words and the Strong's tags of the English text that spells the names
// for a Bible in another language.
void ReadNamesBible(const SwordLibrary& library, const std::string& module, TextWords& words, StrongsTags& tags,
                    const VerseTextOptions& verseOptions) {
  // This mapper's counts are discarded: it only puts the English spellings into Windows-1252, as
  // an English Bible's own text is put there.
  CodePageMapper mapper;
  for (const RawBook& book : library.ReadBible(module)) {
    for (const auto& chapter : book.chapters) {
      for (const std::string& verse : chapter) {
        // The tags are read from the verse with its markup, and the words from the stripped text.
        tags.AddVerse(verse);
        words.Add(mapper.Map(StripVerseMarkup(verse, verseOptions).text));
      }
    }
  }
}

double Elapsed(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

ImportReport RunImport(const ImportOptions& options, std::ostream& progress) {
  const auto start = std::chrono::steady_clock::now();
  auto say = [&](const std::string& line) {
    if (!options.quiet) progress << line << std::endl;
  };
  ImportReport report;
  // For a commentary this writer is dropped unused; ImportCommentary builds its own.
  DataFolderWriter writer(options.outDir, options.force);  // checks the target first
  SwordLibrary library(options.swordPath);
  // A commentary takes the whole run: its report replaces the Bible's, and Summary prints only
  // that.
  if (const auto commentary = FindCommentary(library, options.module)) {
    report.commentary = ImportCommentary(*commentary, options, progress);
    report.title = report.commentary->title;
    report.seconds = Elapsed(start);
    return report;
  }
  const ModuleInfo bible = Require(library, options.module, kBibleType, "Bible");
  // An empty language is recorded as "en".
  report.language = bible.language.empty() ? "en" : bible.language;
  // Nave's and Strong's are English: another language's Bible gets them
  // with its own book names in the references, and the names the English
  // text gives, its captions saying so; without the English text, no names.
  const bool english = IsEnglish(bible.language);
  std::optional<ModuleInfo> namesBible;
  // An English Bible spells the names itself; another language needs the kNamesBible module, and
  // namesBible stays empty without it.
  if (options.names) namesBible = english ? std::optional(bible) : library.Find(kNamesBible, kBibleType);
  bool names = namesBible.has_value();
  // For another language the English dictionaries are a gift: without
  // their modules the files hold their captions only.
  auto dictionaryModule = [&](const std::string& name) -> std::optional<ModuleInfo> {
    // For an English Bible a missing dictionary throws; for another language it just gives
    // nullopt.
    if (english) return Require(library, name, kDictionaryType, "dictionary");
    return library.Find(name, kDictionaryType);
  };
  std::optional<ModuleInfo> nave, hebrew, greek;
  if (!options.dictionary.empty()) nave = dictionaryModule(options.dictionary);
  if (names) {
    hebrew = dictionaryModule(options.hebrew);
    greek = dictionaryModule(options.greek);
  }
  // Names need all three modules; when any is missing, names turns false and the names file keeps
  // only its caption.
  if (names && hebrew && greek) {
    report.namesFrom = namesBible->name;
  } else if (options.names) {
    names = false;
    say(std::string("The names dictionary of this ") + report.language + " Bible holds its caption only: it needs the " +
        kNamesBible + " module for the names' spelling and Strong's dictionaries.");
  }
  // Appended to both captions for a Bible in another language, such as "Topical Dictionary
  // (English)".
  const std::string inEnglish = english ? "" : " (English)";

  // The Bible.
  const BookNames bookNames = BookNamesOf(bible);
  report.localizedNames = bookNames.localized;
  if (!english && !report.localizedNames) {
    say("SWORD has no book names for the language " + report.language + ": the books keep their English names.");
  }
  say("Reading " + bible.description + " (" + bible.name + ")...");
  const auto canon = CanonBooks();
  // One step per book, then the dictionary, the names and the writing.
  const int books = static_cast<int>(canon.size());
  auto tell = [&](int done, ImportStage stage) {
    // The total is books + 3. With 66 canon books the total is 69: the dictionary step is 66,
    // names 67, writing 68 and done 69.
    if (options.onProgress) options.onProgress({done, books + 3, stage});
  };
  tell(0, ImportStage::Books);
  const std::vector<OtherBook> otherBooks = library.BooksOutsideTheCanon(bible.name);
  report.otherBooks = OtherBooksNote(otherBooks);
  const std::vector<RawBook> raw = library.ReadBible(bible.name, [&](int book) {
    // Prints a line only when the book number is a multiple of 11.
    if (!options.quiet && book % 11 == 0) progress << "  " << book << " of " << canon.size() << " books" << std::endl;
    tell(book, ImportStage::Books);
  });
  if (raw.empty()) {
    throw ImportError("the module " + bible.name + " has no verse of the 66 books' text; nothing was written");
  }

  // The whole text first: its characters choose the folder's encoding.
  TextWords words;
  StrongsTags tags;
  BookTextOptions textOptions;
  textOptions.verse.straightQuotes = options.straightQuotes;
  textOptions.psalmTitles = options.psalmTitles;
  // For an English Bible the tags and words come from this same text; for another language they
  // come later from the names Bible.
  if (names && english) {
    for (const RawBook& book : raw) {
      for (const auto& chapter : book.chapters) {
        for (const std::string& verse : chapter) tags.AddVerse(verse);
      }
    }
  }
  // Counts what the whole text would lose in Windows-1252; WhyUtf8 reads it to choose the encoding
  // before anything is written.
  CodePageMapper fit;
  const std::vector<StrippedBook> stripped = StripBooks(raw, textOptions, fit, [&](const std::string& mapped) {
    if (names && english) words.Add(mapped);
  });
  const std::string whyUtf8 = WhyUtf8(options, bible, bookNames, fit, report.language);
  const TextEncoding encoding = whyUtf8.empty() ? TextEncoding::kWindows1252 : TextEncoding::kUtf8;
  report.encoding = encoding;
  if (!whyUtf8.empty()) say("Writing the Bible in UTF-8: " + whyUtf8 + ".");
  // When the code page is chosen, codePage is always present, because a missing one makes WhyUtf8
  // give a reason.
  const std::vector<std::string>& folderNames = whyUtf8.empty() ? *bookNames.codePage : bookNames.utf8;
  const std::string shadowed =
      whyUtf8.empty() ? ShadowedBookNames(folderNames) : ShadowedUtf8BookNames(folderNames);
  // A name that begins an earlier book's name could never be reached by lookup, so the import
  // stops before writing.
  if (!shadowed.empty()) throw ImportError("book names of " + bible.name + " that cannot be typed: " + shadowed);

  // This FolderText counts the losses of the books as written; fit only chose the encoding.
  FolderText text(encoding);
  WordStudyImport wordStudy(textOptions.verse, encoding);
  WrittenBooks written =
      WriteBooks(stripped, raw, folderNames, textOptions, text, options.wordStudy ? &wordStudy : nullptr, writer);
  report.books = written.books;
  report.chapters = written.chapters;
  report.verses = written.verses;
  report.emptyVerses = written.emptyVerses;
  report.psalmTitles = written.psalmTitles;
  // Index 0 holds the Old Testament and index 1 the New.
  for (int t = 0; t < 2; ++t) {
    report.testamentBooks[t] = written.testamentBooks[t];
    report.testamentVerses[t] = written.testamentVerses[t];
  }
  // The language goes with the marker: the reader's search defaults follow it.
  if (encoding == TextEncoding::kUtf8) {
    // Only a UTF-8 folder gets the format file; a Windows-1252 folder has none.
    writer.Add(std::string(kFolderFormatFileName),
               FolderFormatText(encoding, report.language, bible.rightToLeft ? TextDirection::kRightToLeft
                                                                             : TextDirection::kLeftToRight));
  }
  // The books file is written only when some canon book is missing from the text.
  if (written.books != books) writer.Add(std::string(kBooksFileName), BooksFileText(written.rows));
  report.textNear = text.Mapper().MappedToNearest();
  report.textDropped = text.Mapper().Dropped();
  report.textUnknown = text.Mapper().Unknown();
  // Built from the written verse counts, so Nave references to verses this text lacks can be found
  // and left out.
  const VerseIndex index(std::move(written.verseCounts));
  // Runs after the books are written so that the English Bible's words and tags fill the same
  // collections an English Bible fills above.
  if (names && !english) ReadNamesBible(library, namesBible->name, words, tags, textOptions.verse);
  if (const std::string_view forms = BookFormsFor(report.language); !forms.empty()) {
    writer.Add(std::string(kBookFormsFileName), std::string(forms));
    report.bookForms = true;
  }

  // The word dictionary.
  tell(books, ImportStage::Dictionary);
  FolderText dictText(encoding);
  // The file always begins with its caption line, even when no dictionary module is converted.
  std::string dictionary = std::string(kWordCaption) + inEnglish + std::string(kCrLf);
  // A Bible with localized names writes references with the folder's own book names.
  const ReferenceBookNames referenceNames =
      report.localizedNames ? ReferenceNamesOf(folderNames, encoding) : EnglishReferenceNames();
  if (nave) {
    say("Converting " + nave->description + " (" + nave->name + ")...");
    TopicList topics;
    library.ForEachEntry(nave->name, [&](std::string_view key, std::string_view entryRaw) {
      if (key.empty()) return;
      // report.references gathers, across all entries, the counts of references that were written,
      // recovered and left out.
      NaveEntry entry = ConvertNaveEntry(key, entryRaw, &index, report.references, referenceNames);
      // Topics whose headword comes again are joined into one, counted in Merged.
      if (!entry.headword.empty()) topics.Add(std::move(entry), report.references);
    });
    for (const NaveEntry& entry : topics.Topics()) {
      // Each line is "headword|definition|", followed by the references joined by ';' with none
      // after the last.
      std::string line = entry.headword + "|" + entry.definition + "|";
      for (std::size_t r = 0; r < entry.references.size(); ++r) {
        if (r) line += ';';
        line += entry.references[r];
      }
      // The whole line goes through dictText, so the dictionaries' losses are counted apart from
      // the text's.
      dictionary += dictText.Write(line);
      dictionary += kCrLf;
    }
    report.topics = topics.Topics().size();
    report.mergedTopics = topics.Merged();
    // A dictionary module that yields no topic stops the import.
    if (report.topics == 0) throw ImportError("the dictionary module " + nave->name + " gave no topics");
  }
  // Always added, even with only its caption.
  writer.Add(kWordDictionaryFile, std::move(dictionary));

  // The names dictionary.
  tell(books + 1, ImportStage::Names);
  std::string namesFile = std::string(kNamesCaption) + inEnglish + std::string(kCrLf);
  if (names) {
    say("Collecting proper names from " + hebrew->name + " and " + greek->name + "...");
    NamesBuilder builder;
    // Read once: the word study takes the same entries.
    const bool study = options.wordStudy && wordStudy.HasTags();
    library.ForEachEntry(hebrew->name, [&](std::string_view key, std::string_view entryRaw) {
      builder.AddHebrew(key, entryRaw);
      if (study) wordStudy.AddLexiconEntry('H', key, entryRaw);
    });
    library.ForEachEntry(greek->name, [&](std::string_view key, std::string_view entryRaw) {
      builder.AddGreek(key, entryRaw);
      if (study) wordStudy.AddLexiconEntry('G', key, entryRaw);
    });
    // Each name's spelling comes from the text's words and its use from the Strong's tag counts,
    // and names that are common words are checked through IsCommonWord; names lacking a clean
    // meaning are counted into namesWithoutMeaning.
    const auto lines = builder.Build([&](const std::string& upper) { return words.Spelling(upper); },
                                     [&](const std::string& upper, const std::string& entry) {
                                       return tags.Count(upper, entry);
                                     },
                                     &report.namesWithoutMeaning,
                                     [&](const std::string& upper) { return words.IsCommonWord(upper); });
    for (const NameLine& line : lines) {
      // The names are spelled as the code page's text spells them.
      namesFile += (encoding == TextEncoding::kUtf8 ? cp1252::ToUtf8(line.name) : line.name) + "," +
                   dictText.Write(line.meaning);
      namesFile += kCrLf;
    }
    report.names = lines.size();
    // Having all three modules and still finding no name stops the import.
    if (report.names == 0) throw ImportError("no proper names found in the Strong's dictionaries");
  }
  writer.Add(kNamesDictionaryFile, std::move(namesFile));
  WriteWordStudy(wordStudy, library, options.hebrew, options.greek, writer, say);
  report.wordTags = wordStudy.Tags();
  report.unplacedWordTags = wordStudy.Unplaced();
  report.lexiconEntries = wordStudy.LexiconEntries();
  report.dictNear = dictText.Mapper().MappedToNearest();
  report.dictDropped = dictText.Mapper().Dropped();
  report.dictUnknown = dictText.Mapper().Unknown();

  // Added for every Bible import, whatever modules were found.
  writer.Add(kUnitsFile, UnitsTableRtf());

  // The catalogue, moved into place last.
  const std::string description =
      otherBooks.empty() ? bible.description : TitleWithoutOtherBooks(bible.description);
  const std::string title = EditionTitleOf(
      encoding == TextEncoding::kUtf8 ? utf8::Sanitized(description) : description, encoding);
  report.title = title;
  // The blank inside the quotes parts the title from "V:" in the caption.
  writer.Add(kCatalogue, "\"" + title + " \",ot\\,nt\\," + kWordDictionaryFile + "," + kNamesDictionaryFile + "," +
                             kUnitsFile + std::string(kCrLf));
  say("Writing " + std::to_string(writer.FileCount()) + " files to " + options.outDir.string() + "...");
  tell(books + 2, ImportStage::Writing);
  // Commit moves the catalogue into place last, so a reader never sees a catalogue over incomplete
  // data.
  writer.Commit();
  tell(books + 3, ImportStage::Done);
  report.seconds = Elapsed(start);
  return report;
}

namespace {

// '66 books', '27 books (New Testament only)', '1 book of the 66'.
std::string BooksHeld(const ImportReport& r) {
  const auto canon = CanonBooks();
  const int ot = static_cast<int>(
      std::count_if(canon.begin(), canon.end(), [](const CanonBook& b) { return b.testament == 0; }));
  const int nt = static_cast<int>(canon.size()) - ot;
  const std::string books = Plural(r.books, "book");
  // Only the full canon gets the bare count, such as "66 books".
  if (r.books == ot + nt) return books;
  if (r.testamentBooks[0] == ot && r.testamentBooks[1] == 0) return books + " (Old Testament only)";
  if (r.testamentBooks[0] == 0 && r.testamentBooks[1] == nt) return books + " (New Testament only)";
  // Any other partial set is counted against the canon size, such as "1 book of the 66".
  return books + " of the " + std::to_string(canon.size());
}

}  // namespace

std::string Summary(const ImportReport& r, bool verbose) {
  // A commentary import has its own summary and none of the Bible's lines.
  if (r.commentary) return CommentarySummary(*r.commentary, r.seconds);
  std::ostringstream out;
  out << "Imported '" << r.title << "': " << BooksHeld(r) << ", " << r.chapters << " chapters, " << r.verses
      << " verses.\n";
  if (r.encoding == TextEncoding::kUtf8) out << "Written in UTF-8.\n";
  out << "Word dictionary: " << r.topics << " topics with " << r.references.written << " references.\n";
  out << "Names dictionary: " << r.names << " names.\n";
  if (r.localizedNames) out << "Book names in the module's language (" << r.language << ").\n";
  if (!r.otherBooks.empty()) out << r.otherBooks << "\n";
  out << "Psalm titles: " << r.psalmTitles << ", each on a line of its own before verse 1.\n";
  // Shown only when some reference was recovered.
  if (r.references.recovered) {
    out << "Recovered: " << r.references.recovered
        << " references to numbered books that the dictionary module tags wrongly.\n";
  }
  if (verbose) {
    out << "Details:\n";
    out << "  Books: " << r.testamentBooks[0] << " + " << r.testamentBooks[1] << "; verses: " << r.testamentVerses[0]
        << " + " << r.testamentVerses[1];
    if (r.emptyVerses) out << ", " << r.emptyVerses << " of them empty in the module";
    out << ".\n";
    // Each total is the sum of the three kinds it breaks down: mapped to the nearest character,
    // left out, and written as '?'.
    out << "  Characters outside Windows-1252: " << (r.textNear + r.textDropped + r.textUnknown) << " in the text ("
        << r.textNear << " mapped to the nearest character, " << r.textDropped
        << " invisible or combining marks left out, " << r.textUnknown << " written as '?'), "
        << (r.dictNear + r.dictDropped + r.dictUnknown) << " in the dictionaries (" << r.dictNear << " nearest, "
        << r.dictDropped << " left out, " << r.dictUnknown << " as '?').\n";
    const ReferenceCounts& c = r.references;
    out << "  Topics whose headword came again, joined into one line: " << r.mergedTopics << ".\n";
    out << "  References left out: " << c.garbled << " tagged so that the tag contradicts itself, " << c.crossChapter
        << " ranges across chapters, " << c.otherCanon << " outside the 66 books, " << c.notInText
        << " not in this text, " << c.duplicate << " repeated within a topic.\n";
    if (!c.garbledTopics.empty()) {
      out << "  Topics with a reference that cannot be read:";
      for (const std::string& topic : c.garbledTopics) out << ' ' << topic << ';';
      out << "\n";
    }
    out << "  Names: " << r.namesWithoutMeaning << " left out for want of a clean meaning.\n";
    if (r.wordTags) {
      out << "  Word study: " << r.wordTags << " Strong's numbers (" << r.unplacedWordTags
          << " on words the text does not show), " << r.lexiconEntries << " dictionary entries.\n";
    }
  }
  // Rounded to milliseconds as in CommentarySummary: 1.0004 s gives 1000.9, cut to 1000, printed
  // as 1.
  out << "Done in " << static_cast<long>(r.seconds * 1000 + 0.5) / 1000.0 << " s.\n";
  return out.str();
}

}  // namespace vl::import
