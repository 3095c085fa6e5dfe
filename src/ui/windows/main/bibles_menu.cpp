/*
 * Builds the Bibles menu and keeps its entries current. The constructor adds a separator and three
 * fixed commands below it; Fill deletes the previous Bible entries and inserts one checkable entry
 * per Bible above that separator. All entries share one exclusive group, and MarkShown checks the
 * entry whose stored folder matches. Triggering an entry passes its folder to the choose callback.
 */
#include "ui/windows/main/bibles_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <map>

#include "core/library/edition_title.h"
#include "ui/kit/qt_text.h"

namespace vl {
namespace {

// Only entries 1 to 9 get Ctrl+digit shortcuts; later ones have none.
constexpr int kNumberedEntries = 9;

// A menu shows '&' as an access key mark; a title's or folder's own stays a
// character.
QString MenuText(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

}  // namespace

BiblesMenu::BiblesMenu(QMenu& menu, ChooseBible choose, Commands commands)
    : QObject(&menu), menu_(menu), group_(new QActionGroup(this)), choose_(std::move(choose)) {
  group_->setExclusive(true);
  // Fill inserts Bible entries before this separator, so they stay above the commands.
  line_ = menu_.addSeparator();
  line_->setObjectName(QStringLiteral("mnuBiblesLine"));
  QAction* newWindow = menu_.addAction(QStringLiteral("Open in &New Window\u2026"));
  newWindow->setObjectName(QStringLiteral("mnuBiblesNewWindow"));
  newWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  newWindow->setShortcutContext(Qt::WindowShortcut);
  connect(newWindow, &QAction::triggered, this, [run = std::move(commands.newWindow)] { run(); });
  QAction* add = menu_.addAction(QStringLiteral("&Add a Bible or Commentary\u2026"));
  add->setObjectName(QStringLiteral("mnuBiblesAdd"));
  connect(add, &QAction::triggered, this, [run = std::move(commands.add)] { run(); });
  QAction* removal = menu_.addAction(QStringLiteral("&Remove\u2026"));
  removal->setObjectName(QStringLiteral("mnuBiblesRemove"));
  connect(removal, &QAction::triggered, this, [run = std::move(commands.remove)] { run(); });
}

void BiblesMenu::Fill(const std::vector<BibleEntry>& bibles, const std::string& shownFolder) {
  // Deleting an action also removes it from the menu and the group.
  for (QAction* entry : entries_) delete entry;
  entries_.clear();
  // Two Bibles of one title (a copy beside the program and one installed)
  // are told apart by their folders.
  std::map<std::string, int> titles;
  // Titles are counted first so duplicates can be spotted: two entries titled "KJV" both get their
  // folder appended.
  for (const BibleEntry& bible : bibles) ++titles[MenuTitle(bible)];
  for (const BibleEntry& bible : bibles) {
    const std::string title = MenuTitle(bible);
    const TextEncoding encoding = bible.catalogue.encoding;
    QString text = MenuText(ToQString(ShownTitle(title, kLongestShownTitle, encoding), encoding));
    if (titles[title] > 1) text += QStringLiteral(" (%1)").arg(MenuText(PathToQString(bible.folder)));
    // Owned by the menu, as every entry of the window's menus is.
    auto* entry = new QAction(text, &menu_);
    group_->addAction(entry);
    // One-based: the third Bible becomes mnuBiblesBible3 with Ctrl+3.
    const int number = static_cast<int>(entries_.size()) + 1;
    entry->setObjectName(QStringLiteral("mnuBiblesBible%1").arg(number));
    entry->setCheckable(true);
    entry->setData(PathToQString(bible.folder));
    if (number <= kNumberedEntries) {
      // Qt::Key_0 to Key_9 are consecutive, so Key_0 + 3 gives Key_3.
      entry->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + number)));
      entry->setShortcutContext(Qt::WindowShortcut);
    }
    // The folder is captured by value, so the entry does not depend on the caller's vector.
    connect(entry, &QAction::triggered, this, [this, folder = bible.folder] { choose_(folder); });
    menu_.insertAction(line_, entry);
    entries_.push_back(entry);
  }
  MarkShown(shownFolder);
}

void BiblesMenu::MarkShown(const std::string& folder) {
  const QString shown = PathToQString(folder);
  // A folder matching no entry leaves every entry unchecked.
  for (QAction* entry : entries_) entry->setChecked(entry->data().toString() == shown);
}

}  // namespace vl
