#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nave's module tags some references to numbered books wrongly: the name
// before the reference and the book's number went into the tag, the book's
// abbreviation stayed after it ('Son of <ref osisRef="Ezra.1">Ezra 1</ref>Ch
// 4:18' means 'Son of Ezra, 1 Chronicles 4:18'). This reads them back.
namespace vl::import {

struct RecoveredReferences {
  std::string name;                    // the word the tag took ('Ezra')
  std::vector<std::string> osisRefs;   // '1Chr.4.18', '1Chr.9.41-1Chr.9.42'
  std::vector<std::string> shown;      // what each shows: '4:18', '9:41-42'
  std::size_t consumed = 0;            // characters of after that the references took
};

// shown: the tag's text ('Ezra 1'); after: the text right after the tag
// ('Ch 4:17,19; 6:3 more'). nullopt when they are not of that shape.
std::optional<RecoveredReferences> RecoverNumberedBookReference(std::string_view shown, std::string_view after);

}  // namespace vl::import
