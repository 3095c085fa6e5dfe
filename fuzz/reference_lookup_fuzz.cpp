// The reference lookup over a small data folder: whatever is typed, it never
// fails; what it shows is made of whole lines of the book it names, under a
// heading that begins with that book's full name; and a book name with a
// chapter shows exactly that chapter.

#include <set>

#include "core/lookup/reference_lookup.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "fuzz_support.h"

namespace {

struct Book {
  const char* name;
  int testament;
  const char* text;
};
const Book kBooks[] = {
    {"Genesis", 0,
     "title line\r\nCHAPTER 1\r\n1 In the beginning\r\n2 And the earth\r\ncontinued\r\n3 And God said\r\n"
     "CHAPTER 2\r\n1 Thus the heavens\r\n10 And a river\r\n2 And on the seventh day\r\n"
     "Chapter 3\r\n1 Now the serpent\r\n16 Unto the woman\r\n"},
    {"Song of Songs", 0, "CHAPTER 1\r\n1 The song of songs\r\n2 Let him kiss me\r"},
    {"John", 1, "CHAPTER 1\r\n1 In the beginning was the Word\r\nCHAPTER 3\r\n16 For God so loved\r\n17 For God sent\r\n"},
};

struct Data {
  Data() : store({fuzz::TheFolder() / "ot/", fuzz::TheFolder() / "nt/"}) {
    std::string maps[2];
    for (const Book& book : kBooks) {
      maps[book.testament] += vl::EncodeBookRecord(book.name, 3);
      fuzz::TheFolder().Write(std::string(book.testament ? "nt/" : "ot/") + book.name + ".txt", book.text);
      for (const std::string& line : fuzz::SplitLines(book.text)) lines.insert(line);
    }
    fuzz::TheFolder().Write("ot/map.txt", maps[0]);
    fuzz::TheFolder().Write("nt/map.txt", maps[1]);
  }
  vl::ScriptureStore store;
  std::set<std::string> lines;
};

// The lookup may complete the store's book name, so the store is not const.
Data& TheData() {
  static Data data;
  return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Data& d = TheData();
  const std::string_view typed = fuzz::AsText(data, size);
  const vl::LookupResult result = vl::LookupReference(typed, d.store);

  if (!result.passage.empty()) {
    FUZZ_CHECK(result.passage.size() >= 2 && result.passage.substr(result.passage.size() - 2) == "\r\n");
    for (const std::string& line : fuzz::SplitLines(result.passage)) FUZZ_CHECK(line.empty() || d.lines.count(line));
    bool named = false;
    for (const Book& book : kBooks) named = named || result.heading.rfind(fuzz::UpperAscii(book.name) + " ", 0) == 0;
    FUZZ_CHECK(named);
  }

  // A book name and a chapter number: the whole chapter, as the file has it.
  if (size >= 1) {
    const Book& book = kBooks[data[0] % std::size(kBooks)];
    const int chapter = data[0] / 8 % 5;
    std::string first = book.name;
    first = first.substr(0, first.find(' '));
    const vl::LookupResult whole = vl::LookupReference(first + " " + std::to_string(chapter), d.store);
    std::string expected;
    bool inChapter = false;
    for (const std::string& line : fuzz::SplitLines(book.text)) {
      const bool heading = fuzz::UpperAscii(line.substr(0, 7)) == "CHAPTER";
      if (heading && inChapter) break;
      if (heading) inChapter = std::stoi(line.substr(8)) == chapter;
      if (inChapter) expected += line + "\r\n";
    }
    FUZZ_CHECK(whole.passage == expected);
    FUZZ_CHECK(whole.heading == fuzz::UpperAscii(book.name) + " " + std::to_string(chapter));
  }
  return 0;
}
