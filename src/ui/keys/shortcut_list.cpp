/*
 * Builds the shortcut list from the widget tree under a main window. SectionList's constructor
 * fixes the places: the main window first, then its panes, then the other windows it owns. Four
 * passes then add rows to the place where each key acts, and Take returns only the places that got
 * rows. The set of actions already listed lets a later pass skip what the menu pass took.
 */
#include "ui/keys/shortcut_list.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QWidget>
#include <algorithm>

#include "ui/kit/access_keys.h"
#include "ui/kit/key_notes.h"
#include "ui/kit/pane.h"

namespace vl {
namespace {

// A caption as the user reads it: without its access key's '&' ("&&" is one).
QString Plain(QString caption) {
  // Example: "Save && E&xit" gives "Save & Exit". The pair is swapped for a marker first, so
  // removing each single '&' spares it, and then the marker becomes one '&'.
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return caption;
}

QString KeyText(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

QString AccessKey(const QString& caption) {
  const QChar letter = AccessKeyOf(caption);
  // A letter's Qt key code equals its uppercase character code, so "&Print" gives P and the text
  // Alt+P. A caption without an access key gives an empty string.
  return letter.isNull() ? QString() : KeyText(QKeySequence(Qt::ALT | Qt::Key(letter.unicode())));
}

// Where a widget's keys act: the pane it lies in, or else its window. A menu
// is a window of its own and belongs where it was opened from.
const QWidget* PlaceOf(const QWidget* widget) {
  for (const QWidget* at = widget; at; at = at->parentWidget()) {
    if (qobject_cast<const Pane*>(at)) return at;
    if (at->isWindow() && !qobject_cast<const QMenu*>(at)) return at;
  }
  return nullptr;
}

const QWidget* WidgetAbove(const QObject* object) {
  for (const QObject* at = object->parent(); at; at = at->parent()) {
    if (at->isWidgetType()) return static_cast<const QWidget*>(at);
  }
  return nullptr;
}

class SectionList {
 public:
  explicit SectionList(const QWidget& mainWindow) : main_(&mainWindow) {
    Add(&mainWindow, QStringLiteral("Main window"));
    for (const Pane* pane : mainWindow.findChildren<Pane*>()) Add(pane, pane->windowTitle() + QStringLiteral(" pane"));
    for (const QWidget* widget : mainWindow.findChildren<QWidget*>()) {
      // A widget counts as a window of its own only when PlaceOf returns the widget itself, which
      // leaves menus out. Find keeps a floating pane, already added above, from getting a second
      // section.
      if (widget->isWindow() && PlaceOf(widget) == widget && !Find(widget)) Add(widget, Plain(widget->windowTitle()));
    }
  }

  std::vector<ShortcutRow>* RowsOf(const QWidget* widget) {
    const auto found = Find(PlaceOf(widget));
    return found ? &found->second.rows : nullptr;
  }

  void AddMenus() {
    auto& rows = sections_.front().second.rows;
    const QMenuBar* bar = main_->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar) return;
    for (QAction* entry : bar->actions()) {
      if (QMenu* menu = entry->menu()) AddMenu(rows, menu, Plain(entry->text()));
    }
    // This is a second loop, so that the commands of every menu come before the menus' own keys,
    // such as Alt+F for "&File", written "File menu".
    for (QAction* entry : bar->actions()) {
      if (const QString key = AccessKey(entry->text()); entry->menu() && !key.isEmpty())
        rows.push_back({key, Plain(entry->text()) + QStringLiteral(" menu")});
    }
  }

  // Actions outside the menus, and any a menu has not shown yet.
  void AddOtherActions() {
    for (QAction* action : main_->findChildren<QAction*>()) {
      // Skipped: actions a menu already listed, actions that open a submenu, and actions with no
      // key.
      if (listed_.contains(action) || action->menu() || action->shortcuts().isEmpty()) continue;
      if (auto* rows = RowsOf(WidgetAbove(action))) AddActionKeys(*rows, action, Plain(action->text()));
    }
  }

  void AddNotedKeys() {
    std::vector<const QWidget*> owners{main_};
    for (const QWidget* widget : main_->findChildren<QWidget*>()) owners.push_back(widget);
    for (const QWidget* owner : owners) {
      const std::vector<KeyNote> notes = NotedKeys(*owner);
      // Notes of an owner that lies in no section are dropped.
      auto* rows = notes.empty() ? nullptr : RowsOf(owner);
      if (!rows) continue;
      for (const KeyNote& note : notes) rows->push_back({KeyText(note.key), note.does});
    }
  }

  // A label's key moves to its control, a button's clicks it.
  void AddControls() {
    for (const QLabel* label : main_->findChildren<QLabel*>()) {
      if (!label->buddy() || label->textFormat() == Qt::RichText) continue;
      AddAccessKey(label, label->text());
    }
    for (const QAbstractButton* button : main_->findChildren<QAbstractButton*>()) AddAccessKey(button, button->text());
  }

  std::vector<ShortcutSection> Take() {
    std::vector<ShortcutSection> kept;
    for (auto& [place, section] : sections_) {
      if (!section.rows.empty()) kept.push_back(std::move(section));
    }
    return kept;
  }

 private:
  std::pair<const QWidget*, ShortcutSection>* Find(const QWidget* place) {
    // The pointer stays valid only while sections_ does not grow. Add runs only in the
    // constructor, before any pointer is kept.
    const auto at = std::find_if(sections_.begin(), sections_.end(), [place](const auto& s) { return s.first == place; });
    return at == sections_.end() ? nullptr : &*at;
  }
  void Add(const QWidget* place, const QString& title) { sections_.push_back({place, ShortcutSection{title, {}}}); }

  void AddActionKeys(std::vector<ShortcutRow>& rows, QAction* action, const QString& command) {
    listed_.insert(action);
    for (const QKeySequence& key : action->shortcuts()) rows.push_back({KeyText(key), command});
  }

  void AddMenu(std::vector<ShortcutRow>& rows, QMenu* menu, const QString& path) {
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      // Example: an entry Text in the Export submenu of File gives "File › Export › Text". A
      // submenu's own entry gets no row.
      const QString command = path + QStringLiteral(" \u203a ") + Plain(action->text());
      if (QMenu* submenu = action->menu()) {
        AddMenu(rows, submenu, command);
      } else {
        AddActionKeys(rows, action, command);
      }
    }
  }

  void AddAccessKey(const QWidget* control, const QString& caption) {
    const QString key = AccessKey(caption);
    if (key.isEmpty()) return;
    if (auto* rows = RowsOf(control)) rows->push_back({key, Plain(caption)});
  }

  const QWidget* main_;
  std::vector<std::pair<const QWidget*, ShortcutSection>> sections_;
  QSet<const QAction*> listed_;
};

}  // namespace

// AddMenus must come before AddOtherActions. Otherwise a menu command would be listed by its plain
// name under its parent's place, and then again with its menu path.
std::vector<ShortcutSection> ShortcutSections(const QWidget& mainWindow) {
  SectionList sections(mainWindow);
  sections.AddMenus();
  sections.AddOtherActions();
  sections.AddNotedKeys();
  sections.AddControls();
  return sections.Take();
}

}  // namespace vl
