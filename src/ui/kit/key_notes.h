#pragma once

#include <QKeySequence>
#include <QString>
#include <vector>

class QWidget;

namespace vl {

// A key a window or pane answers to in its own code, not through an action
// or an access key, so that the list of keys can still name it.
struct KeyNote {
  QKeySequence key;
  QString does;  // "Passage view", "Remove the bookmark"
};

// Tells the list of keys about the owner's own keys (adding to any told before).
void NoteKeys(QWidget& owner, const std::vector<KeyNote>& keys);
// The keys told about the owner itself, not those of the widgets inside it.
std::vector<KeyNote> NotedKeys(const QWidget& owner);

}  // namespace vl
