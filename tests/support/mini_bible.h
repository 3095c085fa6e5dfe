#pragma once

#include <string>
#include <vector>

#include "core/store/map_file.h"
#include "core/text/code_page.h"
#include "temp_folder.h"

// Writes a small Bible into a folder: its catalogue, both map files and a
// book file per book whose chapters hold the given verse lines.
namespace vl::test {

struct MiniBook {
  std::string name;                                // in the code page
  std::vector<std::vector<std::string>> chapters;  // verse lines of each chapter
};

// Verse lines "1 <word> <chapter>:1" ... for a chapter of count verses: each
// says where it stands, so a test sees at once which verse it was given.
inline std::vector<std::string> NumberedVerses(const std::string& word, int chapter, int count) {
  std::vector<std::string> lines;
  for (int v = 1; v <= count; ++v) {
    lines.push_back(std::to_string(v) + " " + word + " " + std::to_string(chapter) + ":" + std::to_string(v));
  }
  return lines;
}

// A book of such chapters, each of the same number of verses.
inline MiniBook NumberedBook(const std::string& name, const std::string& word, int chapters, int verses) {
  MiniBook book{name, {}};
  for (int c = 1; c <= chapters; ++c) book.chapters.push_back(NumberedVerses(word, c, verses));
  return book;
}

inline void WriteMiniBible(const TempFolder& root, const std::string& folder, const std::string& title,
                           const std::vector<MiniBook>& oldTestament, const std::vector<MiniBook>& newTestament) {
  const std::string base = folder.empty() ? std::string() : folder + "/";
  root.Write(base + "bible.dat", "\"" + title + "\",ot\\,nt\\,words.dic,names.dic,units.rtf\r\n");
  const std::vector<MiniBook>* testaments[] = {&oldTestament, &newTestament};
  const char* prefixes[] = {"ot/", "nt/"};
  for (int t = 0; t < 2; ++t) {
    std::string map;
    for (const MiniBook& book : *testaments[t]) {
      map += EncodeBookRecord(book.name, static_cast<std::uint8_t>(book.chapters.size()));
      std::string text;
      for (std::size_t c = 0; c < book.chapters.size(); ++c) {
        text += "CHAPTER " + std::to_string(c + 1) + "\r\n";
        for (const std::string& line : book.chapters[c]) text += line + "\r\n";
      }
      root.Write(base + prefixes[t] + cp1252::ToUtf8(book.name) + ".txt", text);  // file names are UTF-8
    }
    root.Write(base + prefixes[t] + "map.txt", map);
  }
}

}  // namespace vl::test
