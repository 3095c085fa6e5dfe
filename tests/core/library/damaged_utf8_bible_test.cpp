// A UTF-8 Bible whose files hold bytes that are not UTF-8 still opens: the
// core hands the bytes on as they are and they show as U+FFFD. A side file
// that says something the reader cannot follow (an unknown encoding, a books
// list that is no list) makes the Bible one of the damaged ones, with error
// 52 naming the file, and the library goes on listing the others.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/dictionaries/dictionary_file.h"
#include "core/library/bible_library.h"
#include "core/session/catalogue.h"
#include "core/session/folder_format.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "core/text/app_error.h"
#include "core/text/utf8.h"
#include "temp_folder.h"

namespace vl {
namespace {

constexpr TextEncoding kUtf8 = TextEncoding::kUtf8;
const std::string kGenesis = "\xCE\x93\xCE\xAD\xCE\xBD\xCE\xB5\xCF\x83\xCE\xB9\xCF\x82";  // Γένεσις
const std::string kMatthew = "\xCE\x9C\xCE\xB1\xCF\x84\xCE\xB8\xCE\xB1\xE1\xBF\x96\xCE\xBF\xCF\x82";  // Ματθαῖος
const std::string kReplacement = "\xEF\xBF\xBD";

// A sound UTF-8 Bible of two books, one in each testament, with both dictionaries.
void WriteUtf8Bible(const TempFolder& root, const std::string& folder) {
  const std::string base = folder + "/";
  root.Write(base + "bible.dat", "\"\xCE\x9A\xCE\xB1\xCE\xB9\xCE\xBD\xCE\xAE\",ot/,nt/,words.dic,names.dic,units.rtf\r\n");
  root.Write(base + std::string(kFolderFormatFileName), FolderFormatText(kUtf8, "grc"));
  root.Write(base + "ot/map.txt", EncodeBookRecord(kGenesis, 1, kUtf8));
  root.Write(base + "ot/" + kGenesis + ".txt", "CHAPTER 1\r\n1 \xE1\xBC\x90\xCE\xBD \xE1\xBC\x80\xCF\x81\xCF\x87\xE1\xBF\x87\r\n");
  root.Write(base + "nt/map.txt", EncodeBookRecord(kMatthew, 1, kUtf8));
  root.Write(base + "nt/" + kMatthew + ".txt", "CHAPTER 1\r\n1 \xCE\x92\xCE\xAF\xCE\xB2\xCE\xBB\xCE\xBF\xCF\x82\r\n");
  root.Write(base + "words.dic", "Words\r\n\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82|word|John 1:1\r\n");
  root.Write(base + "names.dic", "Names\r\n\xCE\x9C\xCE\xB1\xCF\x81\xCE\xAF\xCE\xB1,bitter\r\n");
}

std::string PassageOf(const Catalogue& catalogue, std::string book) {
  ScriptureStore store(catalogue.prefixes, nullptr, catalogue.encoding, catalogue.books);
  return store.FindPassage(book, 1).text;
}

struct DamagedTextCase {
  const char* name;
  std::string file;   // below the Bible's folder
  std::string bytes;  // what it holds instead
  // What the reader shows of it, in the core's own bytes.
  std::function<std::string(const BibleEntry&)> shown;
  std::string expected;  // shown, damaged bytes as U+FFFD
};
void PrintTo(const DamagedTextCase& c, std::ostream* os) { *os << c.name; }

class DamagedUtf8TextTest : public testing::TestWithParam<DamagedTextCase> {};

TEST_P(DamagedUtf8TextTest, ReadsOnWithTheDamagedBytesShownAsReplacements) {
  const DamagedTextCase& c = GetParam();
  TempFolder root;
  WriteUtf8Bible(root, "grc");
  root.Write("grc/" + c.file, c.bytes);
  const BibleLibrary library = ListBibles({root.Path().string()});
  ASSERT_EQ(library.bibles.size(), 1u);
  EXPECT_TRUE(library.damaged.empty());
  const BibleEntry& bible = library.bibles[0];
  ASSERT_EQ(bible.catalogue.encoding, kUtf8);
  std::string shown;
  ASSERT_NO_THROW(shown = c.shown(bible));
  EXPECT_EQ(utf8::Sanitize(ToUtf8(shown, kUtf8)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedUtf8TextTest,
    testing::Values(
        DamagedTextCase{"Catalogue", "bible.dat",
                        "\"\xCE\x9A\xCE\xB1\xCE\xB9\xFF\xCE \xCE\xB4\",ot/,nt/,words.dic,names.dic,units.rtf\r\n",
                        [](const BibleEntry& b) { return b.catalogue.title; },
                        "\xCE\x9A\xCE\xB1\xCE\xB9" + kReplacement + kReplacement + " \xCE\xB4"},
        // A lone continuation, a truncated sequence and an overlong one.
        DamagedTextCase{"BookFile", "ot/" + kGenesis + ".txt",
                        "CHAPTER 1\r\n1 \xE1\xBC\x90\xCE\xBD \x80\xE1\xBC\r\n2 \xC0\xAF\r\n",
                        [](const BibleEntry& b) { return PassageOf(b.catalogue, "\xCE\x93\xCE\xAD\xCE\xBD"); },
                        "CHAPTER 1\r\n1 \xE1\xBC\x90\xCE\xBD " + kReplacement + kReplacement + kReplacement +
                            "\r\n2 " + kReplacement + kReplacement + "\r\n"},
        // A name cut inside a character, and a partial record after the last whole one.
        DamagedTextCase{"MapFile", "nt/map.txt",
                        EncodeBookRecord("\xCE\x9C\xCE\xB1\xCF", 1, kUtf8) + "\xCE\x9C\xCE",
                        [](const BibleEntry& b) {
                          const std::vector<BookRecord> records = ReadMapFile(b.catalogue.prefixes[1], kUtf8);
                          return records.size() == 1 ? ListedName(records[0]) : std::string("(records lost)");
                        },
                        "\xCE\x9C\xCE\xB1" + kReplacement},
        DamagedTextCase{"WordDictionary", "words.dic",
                        "Words \xFF\r\n\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82|\xCE\xBB\xF0\x9F word|John 1:1\r\n",
                        [](const BibleEntry& b) {
                          const std::string path = b.catalogue.wordDictionaryPath;
                          const DictionaryContents list =
                              ReadDictionaryList(path, InEncoding(kWordDictionaryFormat, kUtf8));
                          const std::optional<DictionaryEntry> entry = LookUpDictionaryEntry(
                              path, InEncoding(kWordDictionaryFormat, kUtf8), "\xCE\x9B\xCE\x8C\xCE\x93\xCE\x9F\xCE\xA3");  // ΛΌΓΟΣ
                          return list.caption.value_or("") + "\n" + (entry ? entry->definition : "(not found)");
                        },
                        "Words " + kReplacement + "\n\xCE\x9B\xCE\x8C\xCE\x93\xCE\x9F\xCE\xA3: \xCE\xBB" +
                            kReplacement + kReplacement + " word"},
        // A damaged headword is found by what it holds, and upper-cased with its damage shown.
        DamagedTextCase{"NamesDictionary", "names.dic", "Names\r\n\xCE\x9C\xCE\xB1\xCF\xFF,bitter\r\n",
                        [](const BibleEntry& b) {
                          // The catalogue gives the names file as written: it lies in the folder.
                          const std::string path = b.folder + "/" + b.catalogue.namesDictionaryPath;
                          const DictionaryContents list =
                              ReadDictionaryList(path, InEncoding(kNamesDictionaryFormat, kUtf8));
                          const int first = FirstEntryStartingWith(list.headwords, "\xCE\xBC\xCE\xB1\xCF", kUtf8);
                          const std::optional<DictionaryEntry> entry = LookUpDictionaryEntry(
                              path, InEncoding(kNamesDictionaryFormat, kUtf8),
                              "\xCE\x9C\xCE\x91\xCF\xFF");
                          return std::to_string(first) + " " + (entry ? entry->definition : "(not found)");
                        },
                        "0 \xCE\x9C\xCE\x91" + kReplacement + kReplacement + ": bitter"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedSideFileCase {
  const char* name;
  std::string file;
  std::string bytes;
};
void PrintTo(const DamagedSideFileCase& c, std::ostream* os) { *os << c.name; }

class DamagedSideFileTest : public testing::TestWithParam<DamagedSideFileCase> {};

TEST_P(DamagedSideFileTest, MakesTheBibleDamagedWithError52NamingTheFile) {
  const DamagedSideFileCase& c = GetParam();
  TempFolder root;
  WriteUtf8Bible(root, "a");
  WriteUtf8Bible(root, "b");
  WriteUtf8Bible(root, "c");
  root.Write("b/" + c.file, c.bytes);
  try {
    LoadCatalogue(root / "b");
    ADD_FAILURE() << "the catalogue loaded";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::BadFileNameOrNumber);
    EXPECT_NE(e.Description().find(c.file), std::string::npos) << e.Description();
  }
  const BibleLibrary library = ListBibles({root.Path().string()});
  ASSERT_EQ(library.bibles.size(), 2u);
  EXPECT_EQ(library.bibles[0].folder, root / "a");
  EXPECT_EQ(library.bibles[1].folder, root / "c");
  ASSERT_EQ(library.damaged.size(), 1u);
  EXPECT_EQ(library.damaged[0].folder, root / "b");
  EXPECT_EQ(library.damaged[0].errorNumber, err::BadFileNameOrNumber);
  EXPECT_NE(library.damaged[0].description.find(c.file), std::string::npos) << library.damaged[0].description;
}

INSTANTIATE_TEST_SUITE_P(
    SideFiles, DamagedSideFileTest,
    testing::Values(DamagedSideFileCase{"UnknownEncoding", "format.txt", "encoding=ISO-8859-7\r\n"},
                    DamagedSideFileCase{"EncodingNameNotUtf8", "format.txt", "language=grc\nencoding=UTF-\xFF" "8\n"},
                    DamagedSideFileCase{"BooksLineIsNoBook", "books.txt", "ot\t1\r\n" + kGenesis + "\r\n"},
                    DamagedSideFileCase{"BooksNumberNotUtf8", "books.txt", "ot\t1\r\nnt\t4\xFF\r\n"},
                    DamagedSideFileCase{"BooksOutOfCanonOrder", "books.txt", "nt\t43\r\nnt\t40\r\n"},
                    DamagedSideFileCase{"BookOfTheOtherTestament", "books.txt", "ot\t40\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl
