#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "core/notes/notes_store.h"

namespace vl {

// The reader's bookmarks, highlights and notes while the program runs: the
// store when one is open, and word of every change, so that the marks in
// the view and each pane follow whichever window made it.
class UserNotes : public QObject {
  Q_OBJECT

 public:
  enum Change { kBookmarks = 1, kHighlights = 2, kNotes = 4, kEverything = 7 };

  explicit UserNotes(QObject* parent = nullptr);
  ~UserNotes() override;

  // nullptr while none could be opened: everything that needs it says so.
  NotesStore* Store() const { return store_.get(); }
  // whyNone: without a store, what kept it from opening (it names the file).
  void SetStore(std::unique_ptr<NotesStore> store, const QString& whyNone = {});
  // True when a store is open; otherwise failed() says why nothing can be done.
  bool Available() const;
  // Without a store, the sentence that says so and why; empty with one.
  QString Unavailable() const;

  // Runs a change on the store, then announces what it touched. A change
  // the store refuses is reported by failed() and leaves it as it was.
  // False when there is no store or the change failed.
  bool Apply(int changes, const std::function<void(NotesStore&)>& change);
  // Reads from the store; false (with failed()) when it cannot be read.
  bool Read(const std::function<void(const NotesStore&)>& read) const;
  // Announces everything as changed when another copy of the program (or
  // another program) changed the file since the last look: the window
  // coming back to the front shows their marks.
  void LookForChangesElsewhere();

 Q_SIGNALS:
  void changed(int changes);
  void failed(const QString& message) const;

 private:
  std::unique_ptr<NotesStore> store_;
  QString whyNone_;
};

}  // namespace vl
