#pragma once

#include <QString>

#include "core/files/paths.h"

namespace vl::test {

// The program's own version, as the windows and the command line show it.
inline QString ProgramVersion() { return QString::fromStdString(VersionText()); }

// The main window's caption for an edition: its title, "V:" and the version.
inline QString CaptionOf(const QString& title) { return title + QStringLiteral(" V:") + ProgramVersion(); }

}  // namespace vl::test
