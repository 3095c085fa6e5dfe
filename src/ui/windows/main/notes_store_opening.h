#pragma once

#include <memory>

class QWidget;

namespace vl {

class AppServices;
class NotesStore;

// Opens the user's notes file. One that cannot be opened is named in one
// message; a damaged one is set aside beside itself, never deleted, and a
// new one started only when the user agrees. nullptr when none is open.
std::unique_ptr<NotesStore> OpenNotesStore(AppServices& services, QWidget* owner);

}  // namespace vl
