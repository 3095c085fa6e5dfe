#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sword {
class SWMgr;
class SWModule;
}  // namespace sword

namespace vl::test {

// One verse as the SWORD library reads it from a module.
struct SwordVerse {
  std::string book;  // OSIS id: "Gen", "Ps", "John"
  int chapter = 0;
  int verse = 0;
  std::string text;  // SWORD's stripText(), UTF-8, as it gives it (blanks at the ends included)
};

// A SWORD data folder (one holding mods.d/, such as the test Bibles that
// tests/fixtures/sword/make_modules.sh makes at VERSALUME_SWORD_FIXTURES),
// read through the SWORD library itself: the reference that an import of
// one of its modules is compared with, verse by verse.
//
//   const SwordFixtureLibrary sword(VERSALUME_SWORD_FIXTURES);
//   for (const SwordVerse& v : sword.Verses("VlGreekNT")) { ... compare v.text with the import ... }
class SwordFixtureLibrary {
 public:
  explicit SwordFixtureLibrary(const std::string& swordPath);
  ~SwordFixtureLibrary();
  SwordFixtureLibrary(const SwordFixtureLibrary&) = delete;
  SwordFixtureLibrary& operator=(const SwordFixtureLibrary&) = delete;

  // Every verse the module holds, in the order of its versification: each
  // book, chapter and verse walked with the introductions left out, and
  // those without text skipped. Throws std::runtime_error naming the module
  // and the folder when the folder has no such Bible.
  std::vector<SwordVerse> Verses(const std::string& module) const;

  // An entry of the module's .conf ("Direction", "Lang"); empty when the
  // conf has none. Throws as Verses does.
  std::string ConfigEntry(const std::string& module, const std::string& key) const;

 private:
  sword::SWModule& Bible(const std::string& module) const;

  std::string path_;
  std::unique_ptr<sword::SWMgr> manager_;
};

}  // namespace vl::test
