#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "core/text/text_encoding.h"

// The window boundary: the core's text, in a folder's encoding, to and from
// QString. Without an encoding it is the code page's.
namespace vl {

QString ToQString(std::string_view cp1252Text);
// Characters the code page lacks become '?'.
std::string FromQString(const QString& text);
// A UTF-8 byte that is no character shows as U+FFFD, as the core reads it.
QString ToQString(std::string_view text, TextEncoding encoding);
std::string FromQString(const QString& text, TextEncoding encoding);

// Native paths (UTF-8 here) to and from QString.
QString PathToQString(const std::string& path);
std::string PathFromQString(const QString& path);

}  // namespace vl
