#include "ui/kit/key_notes.h"

#include <QObject>
#include <QWidget>

namespace vl {
namespace {

// Held as a child of the owner, so the notes live and die with it.
class KeyNotes : public QObject {
  Q_OBJECT

 public:
  explicit KeyNotes(QWidget& owner) : QObject(&owner) { setObjectName(QStringLiteral("keyNotes")); }
  std::vector<KeyNote> keys;
};

KeyNotes* NotesOf(const QWidget& owner) { return owner.findChild<KeyNotes*>(QString(), Qt::FindDirectChildrenOnly); }

}  // namespace

void NoteKeys(QWidget& owner, const std::vector<KeyNote>& keys) {
  KeyNotes* notes = NotesOf(owner);
  if (!notes) notes = new KeyNotes(owner);
  notes->keys.insert(notes->keys.end(), keys.begin(), keys.end());
}

std::vector<KeyNote> NotedKeys(const QWidget& owner) {
  const KeyNotes* notes = NotesOf(owner);
  return notes ? notes->keys : std::vector<KeyNote>();
}

}  // namespace vl

#include "key_notes.moc"
