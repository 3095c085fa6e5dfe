#include "ui/platform/dock_names.h"

#include <QDataStream>
#include <QIODevice>

namespace vl {
namespace {

// A name as the layout's stream holds it: its length in bytes, then UTF-16.
QByteArray Streamed(const QString& name) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream << name;
  return bytes;
}

}  // namespace

QByteArray WithDockRenamed(QByteArray layout, const QString& earlierName, const QString& name) {
  return layout.replace(Streamed(earlierName), Streamed(name));
}

}  // namespace vl
