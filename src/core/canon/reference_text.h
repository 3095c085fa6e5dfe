#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/canon/verse_key.h"

namespace vl {

// A verse or range written with the English book names, the way people write
// them: 'John 3:16', 'John 3:16-18', 'John 3:36-4:2', 'Genesis 50:26-Exodus 1:1'.
std::string ReferenceText(const VerseRange& range);
std::string ReferenceText(const VerseKey& key);

// The range such a reference names; nullopt unless it is written exactly so,
// names a known book and runs forwards.
std::optional<VerseRange> ParseReferenceText(std::string_view text);

}  // namespace vl
