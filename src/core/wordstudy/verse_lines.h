#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/canon/bible_books.h"
#include "core/canon/verse_key.h"
#include "core/text/text_encoding.h"

// The lines of many verses at once, for a concordance: each book file is
// read once, however many of its verses are asked for.
namespace vl {

// keys in canon order; one line per key as the chapter file writes it (the
// verse number included), empty for a verse the Bible lacks.
std::vector<std::string> ReadVerseLines(const std::array<std::string, 2>& prefixes, const std::vector<VerseKey>& keys,
                                        TextEncoding encoding = TextEncoding::kWindows1252,
                                        const BibleBooks& books = {});

}  // namespace vl
