#pragma once

#include <QString>

namespace vl {

class AppServices;

// BIBLE.HLP beside the program, where the build puts it, or else in the
// installed data folder.
QString HelpFilePath(const AppServices& services);

}  // namespace vl
