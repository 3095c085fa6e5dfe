#pragma once

#include <QIcon>

// The icons the windows show in their title bars and the task bar, drawn
// from the About box's emblem and built into the program.
namespace vl {

// The reader's own icon: the main window, and every window that has none of
// its own.
QIcon ProgramIcon();
QIcon WordDictionaryIcon();
QIcon NamesDictionaryIcon();

}  // namespace vl
