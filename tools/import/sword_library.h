#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/library/sword_modules.h"

namespace sword {
class SWMgr;
}

// The installed SWORD modules, read through the library's own C++ API.
namespace vl::import {

struct ModuleInfo {
  std::string name;          // 'engKJV2006eb'
  std::string abbreviation;  // 'KJV', or empty
  std::string description;   // 'King James Version'
  std::string type;          // 'Biblical Texts', 'Lexicons / Dictionaries', ...
  std::string versification; // 'KJV', 'NRSVA' (texts only)
  std::string language;      // 'en', 'es', 'pt-BR'; empty when the module gives none
  bool rightToLeft = false;  // its Direction is RtoL (Hebrew, Arabic)
};

// The verses of one canonical book, raw OSIS markup in UTF-8; chapters[c][v]
// holds chapter c + 1, verse v + 1.
struct RawBook {
  int book = 0;  // canonical, 1-66
  std::vector<std::vector<std::string>> chapters;
};

// A book of the module outside the 66 (Tobit, the Prayer of Manasseh).
struct OtherBook {
  std::string name;  // as SWORD names it in English
  int verses = 0;    // verses with text
};

class SwordLibrary {
 public:
  // dataPath empty: SWORD's own search (sword.conf, /usr/share/sword, ~/.sword).
  explicit SwordLibrary(const std::string& dataPath = {});
  ~SwordLibrary();
  SwordLibrary(const SwordLibrary&) = delete;
  SwordLibrary& operator=(const SwordLibrary&) = delete;

  std::vector<ModuleInfo> Modules() const;

  // The module whose name or abbreviation is name (letter case ignored);
  // with type given, only modules of that type.
  std::optional<ModuleInfo> Find(std::string_view name, std::string_view type = {}) const;

  // Every canonical book that the Bible module holds (missing books are left
  // out; the books of other canons are skipped). progress(book) after each
  // book read.
  std::vector<RawBook> ReadBible(const std::string& moduleName,
                                 const std::function<void(int)>& progress = {}) const;

  // The books with text that the module holds outside the 66, in its order.
  std::vector<OtherBook> BooksOutsideTheCanon(const std::string& moduleName) const;

  // The names SWORD's locale for language gives the 66 books, canonical
  // order, UTF-8 ('Génesis', '1 Reyes'); empty when it has no such locale.
  static std::vector<std::string> LocalizedBookNames(const std::string& language);

  // Every entry of a dictionary module, in the module's order.
  void ForEachEntry(const std::string& moduleName,
                    const std::function<void(std::string_view key, std::string_view raw)>& visit) const;

 private:
  std::unique_ptr<sword::SWMgr> mgr_;
};

inline constexpr std::string_view kBibleType = kBibleModuleType;
inline constexpr std::string_view kDictionaryType = "Lexicons / Dictionaries";

}  // namespace vl::import
