#pragma once

#include <QByteArray>
#include <QString>

namespace vl {

// A main window's kept layout (QMainWindow::saveState) with a dock widget
// known there by an earlier object name given its name now, so that the
// layout puts it back where the user left it.
QByteArray WithDockRenamed(QByteArray layout, const QString& earlierName, const QString& name);

}  // namespace vl
