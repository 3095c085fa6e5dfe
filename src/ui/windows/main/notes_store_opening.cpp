/*
 * Opens the user's notes store at startup and turns each way it can fail into one message plus a
 * reason kept in OpenedNotes. A damaged file is the one fault for which the user is offered a
 * fresh start. StartAfresh then sets the old file aside, opens a new store at the same path and
 * says where the old one went. Other store errors get a remedy chosen first by fault and then by
 * write problem.
 */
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

// What the reader can do about it, after which the program must start again.
QString Remedy(const NotesStoreError& error) {
  using Kind = WriteProblem::Kind;
  // Every fault but Unwritable returns here; Unwritable falls through to the write problem.
  switch (error.Fault()) {
    case NotesFault::Locked:
      return QStringLiteral("Close the program that keeps it locked (an older copy of this one, or a database tool), "
                            "then start this one again.");
    case NotesFault::Newer:
      return QStringLiteral("It is left as it is: use it with the newer version of the program.");
    case NotesFault::Damaged:
      return QStringLiteral("It is left as it is; the program offers again to set it aside at its next start.");
    case NotesFault::Unwritable: break;
  }
  // No recorded problem is treated like a read-only folder. It, kNoFolder and kFolderReadOnly all
  // end in the folder advice below.
  switch (error.Problem().value_or(Kind::kFolderReadOnly)) {
    case Kind::kNotAFile:
      return QStringLiteral("Move it out of the way, then start the program again: a new notes file is made in its "
                            "place.");
    case Kind::kReadOnly: return QStringLiteral("Allow writing to it, then start the program again.");
    case Kind::kDiskFull: return QStringLiteral("Make room on the disk, then start the program again.");
    case Kind::kNoFolder:
    case Kind::kFolderReadOnly: break;
  }
  return QStringLiteral("Allow writing to its folder, then start the program again.");
}

OpenedNotes StartAfresh(AppServices& services, QWidget* owner, const std::string& path) {
  try {
    // The file is moved aside before the new store opens at its path, so the new store starts
    // empty. If either step throws, the error is shown and no store is returned.
    const std::string aside = NotesStore::SetDamagedFileAside(path);
    auto store = std::make_unique<NotesStore>(path);
    services.ShowMessage(owner, QStringLiteral("A new notes file was started. The damaged one was kept as %1.")
                                    .arg(Native(aside)));
    return {std::move(store), {}};
  } catch (const AppError& e) {
    services.ShowMessage(owner, ErrorMessage(e));
    return {nullptr, QString::fromStdString(e.Description()) + '.'};
  }
}

}  // namespace

OpenedNotes OpenNotesStore(AppServices& services, QWidget* owner) {
  const std::string path = services.UserNotesFile();
  try {
    return {std::make_unique<NotesStore>(path), {}};
  } catch (const NotesStoreError& e) {
    // The user is asked only about a damaged file. Declining gets the same message and remedy as
    // any other fault.
    if (e.Fault() == NotesFault::Damaged &&
        services.Ask(owner, Described(e) + QStringLiteral("\n\nKeep it aside under another name and start a new "
                                                             "notes file? Your bookmarks, highlights and notes stay in "
                                                             "the damaged file until then."))) {
      return StartAfresh(services, owner, path);
    }
    services.ShowMessage(owner, Described(e) + QStringLiteral("\n\n") + Remedy(e) +
                                    QStringLiteral(" Until then bookmarks, highlights and notes cannot be used."));

    // whyNone keeps the description only, without the remedy shown in the message.
    return {nullptr, Described(e)};
  } catch (const AppError& e) {
    services.ShowMessage(owner, ErrorMessage(e));
    return {nullptr, QString::fromStdString(e.Description()) + '.'};
  }
}

}  // namespace vl
