#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace vl {

class AppServices;
class NotesStore;

// The user's notes file opened, or why none is.
struct OpenedNotes {
  std::unique_ptr<NotesStore> store;
  QString whyNone;  // names the file and what is wrong with it
};

// Opens the user's notes file. One that cannot be opened is named in one
// message, with what is wrong and what to do; a damaged one is set aside
// beside itself, never deleted, and a new one started only when the user
// agrees.
OpenedNotes OpenNotesStore(AppServices& services, QWidget* owner);

}  // namespace vl
