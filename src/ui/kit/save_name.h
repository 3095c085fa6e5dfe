#pragma once

#include <QString>

class QWidget;

namespace vl {

class AppServices;

// The file a save dialog's answer stands for once the type's extension is
// added to a name typed without one. The dialog asked about replacing only
// the name as typed, so an existing file under the completed name is asked
// about here; empty when the reader keeps it.
QString CompletedSaveName(AppServices& services, QWidget* owner, const QString& chosen, const QString& suffix);

}  // namespace vl
