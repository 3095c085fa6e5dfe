#pragma once

#include <string>
#include <string_view>
#include <vector>

// Book names of a Bible written in UTF-8: the same rules as the code page's
// names (book_names.h), over the letters of any script, letter case ignored
// in any script, lengths counted in characters.
namespace vl::import {

// The name a book gets from its name in a translation's language: its
// letters (with their marks) and digits of any script, blanks and
// punctuation left out ('1 Mose' gives '1Mose', 'Ἰωάννης Α΄' 'ἸωάννηςΑ'),
// cut to the map file's 15 characters.
std::string TypedUtf8BookName(std::string_view localizedUtf8);

// The index of the first name that begins with book, letter case and the
// blanks at book's ends ignored; -1 when none does.
int FirstUtf8BookBeginningWith(const std::vector<std::string>& names, std::string_view book);

// Names that an earlier name shadows, as ShadowedBookNames says them.
std::string ShadowedUtf8BookNames(const std::vector<std::string>& names);

// The shortest beginning of the name with at least minLetters letters that
// finds this same book; the whole name when no shorter one does.
std::string ShortestUtf8PrefixOf(const std::vector<std::string>& names, int index, int minLetters);

}  // namespace vl::import
