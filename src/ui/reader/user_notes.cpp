/*
 * Holds the optional notes store and turns each operation on it into signals: changed carries a
 * mask of Change bits for what was touched, and failed carries a message for each refusal. Apply,
 * Read and LookForChangesElsewhere catch AppError, so callers get only a bool and the signals.
 */
#include "ui/reader/user_notes.h"

#include "ui/kit/event_guard.h"

namespace vl {

UserNotes::UserNotes(QObject* parent) : QObject(parent) {}
UserNotes::~UserNotes() = default;

void UserNotes::SetStore(std::unique_ptr<NotesStore> store, const QString& whyNone) {
  store_ = std::move(store);
  // The reason is kept only while there is no store, so Unavailable stays empty once one is set.
  whyNone_ = store_ ? QString() : whyNone;
  Q_EMIT changed(kEverything);
}

bool UserNotes::Available() const {
  if (!store_) Q_EMIT failed(Unavailable());
  return store_ != nullptr;
}

QString UserNotes::Unavailable() const {
  if (store_) return {};
  if (whyNone_.isEmpty()) {
    return QStringLiteral("Bookmarks, highlights and notes are not available: the notes file could not be opened.");
  }
  return QStringLiteral("Bookmarks, highlights and notes are not available. ") + whyNone_;
}

bool UserNotes::Apply(int changes, const std::function<void(NotesStore&)>& change) {
  if (!Available()) return false;
  try {
    change(*store_);
  } catch (const AppError& e) {
    Q_EMIT failed(ErrorMessage(e));
    return false;
  }
  // Reached only when the change returned normally; a thrown AppError skips the announcement.
  Q_EMIT changed(changes);
  return true;
}

bool UserNotes::Read(const std::function<void(const NotesStore&)>& read) const {
  if (!store_) return false;
  try {
    read(*store_);
    return true;
  } catch (const AppError& e) {
    Q_EMIT failed(ErrorMessage(e));
    return false;
  }
}

void UserNotes::LookForChangesElsewhere() {
  if (!store_) return;
  bool elsewhere = false;
  try {
    elsewhere = store_->ChangedElsewhere();
  } catch (const AppError& e) {
    Q_EMIT failed(ErrorMessage(e));
    return;
  }
  if (elsewhere) Q_EMIT changed(kEverything);
}

}  // namespace vl
