#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace vl::test {

// The control or action of parent with that object name, as a user finds it
// by its caption; a test cannot go on without it.
template <class T>
T* NamedChild(const QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(QLatin1String(name));
  if (!child) qFatal("no control named %s", name);
  return child;
}

template <class T>
T* NamedChild(const QObject* parent, const char* name) {
  return NamedChild<T>(*parent, name);
}

}  // namespace vl::test
