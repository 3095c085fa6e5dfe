#pragma once

#include <QString>
#include <string>
#include <string_view>

// The window boundary: code-page bytes of the core to and from QString.
namespace vl {

QString ToQString(std::string_view cp1252Text);
// Characters the code page lacks become '?'.
std::string FromQString(const QString& text);

// Native paths (UTF-8 here) to and from QString.
QString PathToQString(const std::string& path);
std::string PathFromQString(const QString& path);

}  // namespace vl
