/*
 * Reads the six items of the catalogue file and turns them, together with the folder's format file
 * and books file, into the paths and settings that start-up needs. ReadCatalogueItems scans the
 * text once with a single cursor, so the items come out in file order. LoadCatalogue then converts
 * the file items from the folder's encoding to UTF-8 and joins most of them to the application
 * folder.
 */
#include "core/session/catalogue.h"

#include "core/files/paths.h"
#include "core/files/data_files.h"
#include "core/text/app_error.h"
#include "core/session/folder_format.h"
#include "core/text/text_encoding.h"

namespace vl {
namespace {

constexpr std::size_t kItemCount = 6;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::vector<std::string> ReadCatalogueItems(std::string_view content) {
  std::vector<std::string> items;
  std::size_t i = 0;
  auto skipSeparator = [&] {
    // A CR LF pair counts as one separator, so "a\r\nb" steps past both bytes; a comma, a lone CR
    // or LF, or the end of the text is stepped over alone.
    if (i < content.size() && content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
    ++i;
  };
  while (items.size() < kItemCount) {
    while (i < content.size() && (content[i] == ' ' || content[i] == '\t' || content[i] == '\n')) ++i;
    // Running out of text before the sixth item is an error, even when the text ends right after
    // the fifth.
    if (i >= content.size()) throw AppError(err::InputPastEndOfFile);
    std::string item;
    if (content[i] == '"') {
      const std::size_t close = content.find('"', i + 1);
      // An unclosed quote takes the rest of the content as the item.
      const std::size_t end = close == std::string_view::npos ? content.size() : close;
      item = content.substr(i + 1, end - i - 1);
      // Text between the closing quote and the next separator is dropped: "abc"xyz, gives abc.
      i = end + 1;
      while (i < content.size() && content[i] != ',' && !IsLineEnd(content[i])) ++i;
    } else {
      const std::size_t start = i;
      while (i < content.size() && content[i] != ',' && !IsLineEnd(content[i])) ++i;
      // Blanks at the end stay: the title 'Sample Edition ' keeps the blank before "V:".
      item = std::string(content.substr(start, i - start));
    }
    skipSeparator();
    items.push_back(std::move(item));
  }
  // Item 0 is the title, free text, so only items 1 to 5 are checked.
  for (std::size_t k = 1; k < kItemCount; ++k) {
    // A binary file is no catalogue: its "file names" hold control characters.
    if (HasControlCharacter(items[k])) throw AppError(err::BadFileNameOrNumber);
  }
  return items;
}

Catalogue LoadCatalogue(std::string_view applicationFolder) {
  const auto items = ReadCatalogueItems(ReadDataFile(JoinPath(applicationFolder, kCatalogueFileName)));
  Catalogue c;
  FolderFormat format = ReadFolderFormat(applicationFolder);
  c.encoding = format.encoding;
  c.language = std::move(format.language);
  c.rightToLeft = format.direction == TextDirection::kRightToLeft;
  c.books = ReadBibleBooks(applicationFolder);
  // The lambda reads c.encoding when it is called, so it may only be used after the format file
  // has set it, as below.
  auto joined = [&](const std::string& item) { return JoinPath(applicationFolder, ToUtf8(item, c.encoding)); };
  c.title = items[0];
  c.prefixes = {joined(items[1]), joined(items[2])};
  c.wordDictionaryPath = joined(items[3]);
  // Unlike the other file items, this one is converted but not joined to the folder.
  c.namesDictionaryPath = ToUtf8(items[4], c.encoding);
  c.unitsTable = joined(items[5]);
  return c;
}

}  // namespace vl
