/*
 * Reads reference verses from a SWORD data folder through the SWORD library. The constructor opens
 * a manager on the folder. Verses and ConfigEntry both go through Bible, which looks a module up
 * by name and rejects anything that is not a Bible. Verses walks the module's own verse key
 * through both testaments, and through each book, chapter and verse, keeping only verses with
 * text.
 */
#include "sword_fixture_modules.h"

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <stdexcept>
#include <string_view>

namespace vl::test {
namespace {

// Empty text counts as only blanks too, so verses with no text are skipped as well as those with
// only whitespace.
bool OnlyBlanks(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

SwordFixtureLibrary::SwordFixtureLibrary(const std::string& swordPath)
    : path_(swordPath), manager_(std::make_unique<sword::SWMgr>(swordPath.c_str())) {}

SwordFixtureLibrary::~SwordFixtureLibrary() = default;

sword::SWModule& SwordFixtureLibrary::Bible(const std::string& module) const {
  sword::SWModule* found = manager_->getModule(module.c_str());
  // Finding a module is not enough: a commentary or dictionary of that name is rejected as well.
  if (!found || std::string_view(found->getType()) != "Biblical Texts") {
    throw std::runtime_error("no Bible module " + module + " in the SWORD folder " + path_);
  }
  return *found;
}

std::vector<SwordVerse> SwordFixtureLibrary::Verses(const std::string& module) const {
  sword::SWModule& bible = Bible(module);
  // The module's own key, so that the walk follows its versification.
  std::unique_ptr<sword::SWKey> holder(bible.createKey());
  auto* key = dynamic_cast<sword::VerseKey*>(holder.get());
  if (!key) throw std::runtime_error(module + " is not keyed by verse");
  // Intros off keeps book and chapter introductions out of the walk. Auto-normalize off keeps the
  // key at exactly the numbers set here instead of rolling them into a neighbouring chapter or
  // book.
  key->setIntros(false);
  key->setAutoNormalize(false);
  std::vector<SwordVerse> verses;
  for (char testament = 1; testament <= 2; ++testament) {
    key->setTestament(testament);
    for (char book = 1; book <= key->getBookMax(); ++book) {
      key->setBook(book);
      for (int chapter = 1; chapter <= key->getChapterMax(); ++chapter) {
        key->setChapter(chapter);
        key->setVerse(1);
        for (int verse = 1; verse <= key->getVerseMax(); ++verse) {
          key->setVerse(verse);
          bible.setKey(*key);
          std::string text = bible.stripText();
          if (OnlyBlanks(text)) continue;
          verses.push_back({key->getOSISBookName(), chapter, verse, std::move(text)});
        }
      }
    }
  }
  return verses;
}

std::string SwordFixtureLibrary::ConfigEntry(const std::string& module, const std::string& key) const {
  const char* value = Bible(module).getConfigEntry(key.c_str());
  // A missing entry comes back from SWORD as null, which becomes an empty string.
  return value ? value : "";
}

}  // namespace vl::test
