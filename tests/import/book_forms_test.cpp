#include "import/book_forms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "import/utf8_text.h"

namespace vl::import {
namespace {

std::string_view NextLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  return line;
}

// Each language's file as the reader's side file reads it: its header, then
// a line for each book (1-66) at most once, with forms that are whole UTF-8.
TEST(BookForms, EveryLanguageNamesEachBookOnceInValidUtf8) {
  std::set<std::string_view> languages;
  for (const LanguageBookForms& forms : AllBookForms()) {
    SCOPED_TRACE(std::string(forms.language));
    languages.insert(forms.language);
    std::string_view text = forms.content;
    EXPECT_EQ(NextLine(text), "# Versalume book forms 1: " + std::string(forms.language));
    std::set<int> books;
    while (!text.empty()) {
      const std::string_view line = NextLine(text);
      if (line.empty() || line[0] == '#') continue;
      const std::size_t tab = line.find('\t');
      ASSERT_NE(tab, std::string_view::npos) << line;
      const int book = std::stoi(std::string(line.substr(0, tab)));
      EXPECT_TRUE(books.insert(book).second) << "book " << book << " twice";
      EXPECT_EQ(utf8::Sanitized(line), line);
      std::string_view rest = line.substr(tab + 1);
      while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        EXPECT_FALSE(rest.substr(0, bar).empty()) << line;
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
      }
    }
    ASSERT_FALSE(books.empty());
    EXPECT_GE(*books.begin(), 1);
    EXPECT_LE(*books.rbegin(), 66);
    // The English names are the canon's own: Ezra and Nehemiah need no other form.
    if (forms.language != "en") {
      EXPECT_EQ(books.size(), 66u);
    }
  }
  for (const char* language : {"el", "en", "es", "he", "ru"}) EXPECT_TRUE(languages.count(language)) << language;
}

TEST(BookForms, ARegionTakesItsLanguagesForms) {
  EXPECT_EQ(BookFormsFor("ru-RU"), BookFormsFor("ru"));
  EXPECT_NE(BookFormsFor("he").find("\xD7\x99\xD7\x95\xD7\x97\xD7\xA0\xD7\x9F"), std::string_view::npos);  // 'יוחנן'
  EXPECT_TRUE(BookFormsFor("tlh").empty());
}

}  // namespace
}  // namespace vl::import
