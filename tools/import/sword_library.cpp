/*
 * Lists and reads installed SWORD modules through one manager that lives as long as the library.
 * Modules and Find turn each module's config into a ModuleInfo. ReadBible and BooksOutsideTheCanon
 * each build a fresh verse key from the module, switch off normalisation and introductions, and
 * step it verse by verse, inside and outside the 66 books respectively. LocalizedBookNames needs
 * no module, only SWORD's locale manager. ForEachEntry reads a dictionary either straight through
 * a compressed lexicon's index or by stepping the module's key.
 */
#include "import/sword_library.h"

#include <localemgr.h>
#include <swlocale.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>
#include <zld.h>

#include <algorithm>
#include <cstdlib>

#include <strings.h>

#include "core/canon/canon_books.h"

namespace vl::import {
namespace {

// A config entry the module lacks becomes an empty string, so callers compare against "" and never
// see null.
std::string Entry(const sword::SWModule& module, const char* key) {
  const char* value = module.getConfigEntry(key);
  return value ? value : "";
}

// The sizes must match first; strncasecmp then ignores letter case over exactly that length, so
// neither view needs a terminator.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

ModuleInfo InfoOf(const sword::SWModule& module) {
  ModuleInfo info;
  info.name = module.getName() ? module.getName() : "";
  info.abbreviation = Entry(module, "Abbreviation");
  info.description = module.getDescription() ? module.getDescription() : "";
  info.type = module.getType() ? module.getType() : "";
  info.versification = Entry(module, "Versification");
  info.language = Entry(module, "Lang");
  info.rightToLeft = Entry(module, "Direction") == "RtoL";
  return info;
}

// SWORD's name for the locale of a language: 'pt-BR' is 'pt_BR', and a
// region without a locale of its own takes the language's. (getLocale
// answers an unknown name with the default locale, so the list decides.)
std::string LocaleFor(const std::string& language) {
  // Only an exact match in this list counts, since the locale lookup itself never reports a miss.
  const sword::StringList available = sword::LocaleMgr::getSystemLocaleMgr()->getAvailableLocales();
  auto has = [&](const std::string& name) {
    return std::find(available.begin(), available.end(), sword::SWBuf(name.c_str())) != available.end();
  };
  std::string name = language;
  // For example, 'pt-BR' becomes 'pt_BR'; if SWORD lacks that but has 'pt', 'pt' is returned, and
  // with neither the result is empty.
  std::replace(name.begin(), name.end(), '-', '_');
  if (!name.empty() && has(name)) return name;
  const std::size_t region = name.find('_');
  if (region != std::string::npos && has(name.substr(0, region))) return name.substr(0, region);
  return {};
}

sword::SWModule* Module(sword::SWMgr& mgr, const std::string& name) { return mgr.getModule(name.c_str()); }

}  // namespace

SwordLibrary::SwordLibrary(const std::string& dataPath)
    : mgr_(dataPath.empty() ? std::make_unique<sword::SWMgr>() : std::make_unique<sword::SWMgr>(dataPath.c_str())) {}

SwordLibrary::~SwordLibrary() = default;

std::vector<ModuleInfo> SwordLibrary::Modules() const {
  std::vector<ModuleInfo> modules;
  // Null entries in the manager's module map are skipped.
  for (const auto& [name, module] : mgr_->getModules()) {
    if (module) modules.push_back(InfoOf(*module));
  }
  return modules;
}

std::optional<ModuleInfo> SwordLibrary::Find(std::string_view name, std::string_view type) const {
  std::optional<ModuleInfo> byAbbreviation;
  for (const ModuleInfo& info : Modules()) {
    if (!type.empty() && info.type != type) continue;
    // A name match returns at once, while only the first abbreviation match is kept as a fallback,
    // so a later module's name still beats an earlier module's abbreviation.
    if (SameName(info.name, name)) return info;
    if (!byAbbreviation && !info.abbreviation.empty() && SameName(info.abbreviation, name)) byAbbreviation = info;
  }
  return byAbbreviation;
}

std::vector<RawBook> SwordLibrary::ReadBible(const std::string& moduleName,
                                             const std::function<void(int)>& progress) const {
  std::vector<RawBook> books;
  sword::SWModule* module = Module(*mgr_, moduleName);
  // A missing module or a key that is not a VerseKey gives an empty list rather than an error.
  if (!module) return books;
  std::unique_ptr<sword::SWKey> keyHolder(module->createKey());
  auto* key = dynamic_cast<sword::VerseKey*>(keyHolder.get());
  if (!key) return books;
  // With normalisation off, setting chapter and verse never moves the key into another book or
  // chapter.
  key->setAutoNormalize(false);
  key->setIntros(false);
  for (const CanonBook& canonBook : CanonBooks()) {
    key->setText((std::string(canonBook.osis) + " 1:1").c_str());
    // A book the versification lacks shows up as an error or as a key on some other book; either
    // way it is skipped, and progress is not called for it.
    if (key->popError() || std::string_view(key->getOSISBookName()) != canonBook.osis) continue;
    RawBook book;
    book.book = canonBook.number;
    const int chapters = key->getChapterMax();
    bool any = false;
    for (int c = 1; c <= chapters; ++c) {
      key->setChapter(c);
      // Verse 1 is set first so getVerseMax reads this chapter's count.
      key->setVerse(1);
      const int verses = key->getVerseMax();
      std::vector<std::string> chapter;
      chapter.reserve(static_cast<std::size_t>(verses));
      for (int v = 1; v <= verses; ++v) {
        key->setVerse(v);
        module->setKey(*key);
        chapter.emplace_back(module->getRawEntry());
        if (!chapter.back().empty()) any = true;
      }
      book.chapters.push_back(std::move(chapter));
    }
    // A book whose verses are all empty is left out, yet progress still gets its canonical number.
    if (any) books.push_back(std::move(book));
    if (progress) progress(canonBook.number);
  }
  return books;
}

std::vector<OtherBook> SwordLibrary::BooksOutsideTheCanon(const std::string& moduleName) const {
  std::vector<OtherBook> books;
  sword::SWModule* module = Module(*mgr_, moduleName);
  if (!module) return books;
  std::unique_ptr<sword::SWKey> keyHolder(module->createKey());
  auto* key = dynamic_cast<sword::VerseKey*>(keyHolder.get());
  if (!key) return books;
  const sword::VersificationMgr::System* system =
      sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(key->getVersificationSystem());
  if (!system) return books;
  key->setAutoNormalize(false);
  key->setIntros(false);
  // The versification's own book list gives the module's order; books the canon knows by OSIS name
  // are passed over.
  for (int b = 0; b < system->getBookCount(); ++b) {
    const sword::VersificationMgr::Book* book = system->getBook(b);
    if (!book || BookOfOsis(book->getOSISName())) continue;
    OtherBook other{book->getLongName(), 0};
    key->setText((std::string(book->getOSISName()) + " 1:1").c_str());
    if (key->popError()) continue;
    for (int c = 1; c <= book->getChapterMax(); ++c) {
      key->setChapter(c);
      // Chapter and verse bounds come from the versification's book, and any verse with stored
      // text counts once.
      for (int v = 1; v <= book->getVerseMax(c); ++v) {
        key->setVerse(v);
        module->setKey(*key);
        if (module->getRawEntryBuf().length() > 0) ++other.verses;
      }
    }
    if (other.verses > 0) books.push_back(std::move(other));
  }
  return books;
}

std::vector<std::string> SwordLibrary::LocalizedBookNames(const std::string& language) {
  std::vector<std::string> names;
  const std::string locale = LocaleFor(language);
  if (locale.empty()) return names;
  // A default VerseKey is enough here, since only its locale and book names are used.
  sword::VerseKey key;
  key.setLocale(locale.c_str());
  for (const CanonBook& book : CanonBooks()) {
    key.setText((std::string(book.osis) + " 1:1").c_str());
    // An error on any book discards the whole list, so callers get a name for every canonical book
    // or none.
    if (key.popError()) return {};
    names.emplace_back(key.getBookName());
  }
  return names;
}

void SwordLibrary::ForEachEntry(const std::string& moduleName,
                                const std::function<void(std::string_view, std::string_view)>& visit) const {
  sword::SWModule* module = Module(*mgr_, moduleName);
  if (!module) return;
  // A compressed lexicon is read straight through its index: stepping the
  // module's key looks every entry up again by a binary search on disk.
  const std::string encoding = Entry(*module, "Encoding");
  // This path is taken only for a zLD module whose encoding is UTF-8 or unset and that has no
  // cipher key; any other module takes the stepping loop below.
  if (auto* ld = dynamic_cast<sword::zLD*>(module); ld && (encoding.empty() || encoding == "UTF-8") &&
                                                      Entry(*module, "CipherKey").empty()) {
    constexpr long kIndexEntrySize = 8;  // zStr's .idx records: offset and size, 4 bytes each
    // Entry i sits at byte i × 8 of the index; entry 3, for example, is at offset 24.
    const long count = ld->getEntryCount();
    char* key = nullptr;
    char* text = nullptr;
    for (long i = 0; i < count; ++i) {
      // key and text are passed back into each call and freed once after the loop with std::free.
      ld->getText(i * kIndexEntrySize, &key, &text);
      // Line ends and runs of blanks become one blank, as the module's own
      // reading makes them.
      std::size_t n = 0;
      // n trails the read pointer, so the rewrite stays within the buffer. A blank is written only
      // when the last kept byte is not a blank, so 'a\r\n  b' becomes 'a b'; a leading blank stays
      // as one and a trailing one is not trimmed.
      for (char* c = text; c && *c; ++c) {
        const bool blank = *c == '\n' || *c == '\r' || *c == '\t' || *c == ' ';
        if (blank && n > 0 && text[n - 1] == ' ') continue;
        text[n++] = blank ? ' ' : *c;
      }
      // The view takes n bytes, since the collapsed text carries no terminator at n.
      visit(key ? key : "", std::string_view(text ? text : "", n));
    }
    std::free(key);
    std::free(text);
    return;
  }
  // Assigning TOP puts the module at its first entry; the loop ends once stepping past the last
  // entry raises an error.
  for ((*module) = sword::TOP; !module->popError(); (*module)++) {
    const char* key = module->getKeyText();
    const char* raw = module->getRawEntry();
    visit(key ? key : "", raw ? raw : "");
  }
}

}  // namespace vl::import
