#pragma once

#include <QString>

namespace vl {

class AppServices;

// BIBLE.HLP beside the program, where the build puts it.
QString HelpFilePath(const AppServices& services);

}  // namespace vl
