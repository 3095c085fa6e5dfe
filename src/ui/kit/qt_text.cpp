/*
 * Converts between the core's byte strings and QString. Windows-1252 text maps byte by byte
 * through the code page. UTF-8 text goes through Qt's UTF-8 codec, invalid sequences first
 * sanitized. Paths are taken as UTF-8 both ways.
 */
#include "ui/kit/qt_text.h"

#include "core/text/code_page.h"
#include "core/text/utf8.h"

namespace vl {

QString ToQString(std::string_view cp1252Text) {
  // Each byte becomes exactly one UTF-16 unit, so the string is sized once and filled in place.
  QString out(static_cast<qsizetype>(cp1252Text.size()), Qt::Uninitialized);
  QChar* data = out.data();
  for (char c : cp1252Text) *data++ = QChar(static_cast<char16_t>(cp1252::ToUnicode(static_cast<unsigned char>(c))));
  return out;
}

std::string FromQString(const QString& text) {
  std::string out;
  // The reserve counts one byte for each UTF-16 unit of the text.
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) out += cp1252::FromUnicode(c.unicode());
  return out;
}

QString ToQString(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::kWindows1252) return ToQString(text);
  // Every bad byte becomes one U+FFFD, as the core and the passage view read it.
  if (utf8::IsValid(text)) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Only text that fails validation pays for the sanitized copy.
  const std::string clean = utf8::Sanitize(text);
  return QString::fromUtf8(clean.data(), static_cast<qsizetype>(clean.size()));
}

std::string FromQString(const QString& text, TextEncoding encoding) {
  return encoding == TextEncoding::kWindows1252 ? FromQString(text) : text.toStdString();
}

QString PathToQString(const std::string& path) { return QString::fromStdString(path); }
std::string PathFromQString(const QString& path) { return path.toStdString(); }

}  // namespace vl
