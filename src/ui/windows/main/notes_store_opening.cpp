#include "ui/windows/main/notes_store_opening.h"

#include <QDir>

#include "core/notes/notes_store.h"
#include "ui/kit/app_services.h"
#include "ui/kit/event_guard.h"
#include "ui/kit/qt_text.h"

namespace vl {
namespace {

QString Native(const std::string& path) { return QDir::toNativeSeparators(PathToQString(path)); }

// The store's own words, which name the file (in the file system's UTF-8).
QString Described(const NotesStoreError& error) { return QString::fromStdString(error.Description()) + '.'; }

std::unique_ptr<NotesStore> StartAfresh(AppServices& services, QWidget* owner, const std::string& path) {
  try {
    const std::string aside = NotesStore::SetDamagedFileAside(path);
    auto store = std::make_unique<NotesStore>(path);
    services.ShowMessage(owner, QStringLiteral("A new notes file was started. The damaged one was kept as %1.")
                                    .arg(Native(aside)));
    return store;
  } catch (const AppError& e) {
    services.ShowMessage(owner, ErrorMessage(e));
    return nullptr;
  }
}

}  // namespace

std::unique_ptr<NotesStore> OpenNotesStore(AppServices& services, QWidget* owner) {
  const std::string path = services.UserNotesFile();
  try {
    return std::make_unique<NotesStore>(path);
  } catch (const NotesStoreError& e) {
    if (e.Fault() == NotesFault::Damaged &&
        services.Ask(owner, Described(e) + QStringLiteral("\n\nKeep it aside under another name and start a new "
                                                             "notes file? Your bookmarks, highlights and notes stay in "
                                                             "the damaged file until then."))) {
      return StartAfresh(services, owner, path);
    }
    services.ShowMessage(owner, Described(e) + QStringLiteral(
                                    "\n\nBookmarks, highlights and notes cannot be used until the program is "
                                    "started again."));
  } catch (const AppError& e) {
    services.ShowMessage(owner, ErrorMessage(e));
  }
  return nullptr;
}

}  // namespace vl
