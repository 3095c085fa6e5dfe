#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "core/commentary/commentary_note.h"
#include "core/commentary/commentary_reader.h"
#include "core/reading/shown_passage.h"
#include "ui/kit/pane.h"
#include "ui/print/printable.h"

class QComboBox;
class QTextBrowser;
class QUrl;

namespace vl {

class NotesFindBar;

// The Commentary pane: the notes of the commentary chosen on what the
// passage view shows. Links in the notes open their passage as a lookup
// does; the choice of commentary is kept for the next start. It prints the
// notes it shows, after the passage.
class CommentaryPane : public Pane, public Printable {
  Q_OBJECT

 public:
  CommentaryPane(PaneContext context, QWidget* parent);

  // The selection, or every note shown under its reference.
  void CopyShown() override;

  // The commentary and the passage its notes are on.
  QString PrintTitle() const override;
  QFont PrintFont() const override;
  bool HasSelection() const override;
  std::vector<PrintSection> PrintSections(bool selectionOnly) const override;

 protected:
  void FollowZoom(double points) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What the notes shown were read for; the same again reads nothing.
  struct ShownFor {
    std::string folder;
    ShownPassage::Kind kind = ShownPassage::Kind::None;
    std::optional<VerseRange> range;
    std::optional<VerseKey> caret;  // for a search result only
    friend bool operator==(const ShownFor&, const ShownFor&) = default;
  };

  // The library's commentaries into the box, the one kept chosen.
  void FillChoices();
  void Choose(int index);
  void Follow();
  void ShowMessage(const QString& message);
  void BringCaretVerseIntoView();
  void OpenLink(const QUrl& address);
  // The selection when asked and there is one, otherwise every note shown
  // under its reference (or the message shown instead).
  QString ShownText(bool selectionOnly) const;

  QComboBox* choices_;
  QTextBrowser* notes_;
  NotesFindBar* find_;
  std::vector<std::string> choiceFolders_;
  std::optional<CommentaryReader> reader_;
  QString readerError_;
  std::optional<ShownFor> shownFor_;
  std::vector<CommentaryNote> shownNotes_;
  QStringList linkTargets_;
  QString shownPlace_;  // "John 3", for the printout's title
  bool filling_ = false;
};

}  // namespace vl
