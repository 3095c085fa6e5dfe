#pragma once

#include <QFutureWatcher>
#include <memory>
#include <optional>

#include "core/wordstudy/lexicon.h"
#include "core/wordstudy/word_tags.h"
#include "ui/kit/pane.h"
#include "ui/panes/wordstudy/concordance_listing.h"
#include "ui/panes/wordstudy/word_at_caret.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTreeView;

namespace vl {

class ConcordanceModel;

// The Word Study pane: the Strong's entries of the word at the caret (or
// under the mouse, when pinned to it), and every verse with one number.
class WordStudyPane : public Pane {
  Q_OBJECT

 public:
  WordStudyPane(PaneContext context, QWidget* parent);
  ~WordStudyPane() override;


  void CopyShown() override;

  // The passage view's mark layer of the words a verse opened from the
  // concordance has with the number.
  static constexpr int kWordMarks = 30;

 protected:
  void FollowZoom(double points) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Study;  // the tags and lexicon of the Bible shown

  void BuildControls();
  void BibleChanged();
  // Opens the Bible's tags the first time they are needed; false (and says
  // why in the pane) when it has none.
  bool HaveStudy();
  void PassageShown();
  void FollowCaret();
  void ShowWordAt(std::size_t offset);
  void ShowWord(const WordAtCaret& word);
  void ShowNumber(const StrongsNumber& number);
  void ShowNote(const QString& note);
  void SetCurrentNumber(std::optional<StrongsNumber> number);
  void ClearConcordance();
  void ListConcordance();
  void ConcordanceListed();
  void OpenVerseAt(const QModelIndex& index);
  void ShowVerseMarked(const ConcordanceVerse& found);
  void SetPinnedToMouse(bool pinned);

  QCheckBox* mouse_;
  QTextBrowser* entry_;
  QPushButton* listVerses_;
  QLabel* concordanceNote_;
  QTreeView* concordance_;
  ConcordanceModel* model_;

  std::shared_ptr<const Study> study_;
  bool studyOpened_ = false;  // for the Bible shown, with or without success
  QString studyError_;        // why its tags could not be read
  // What the entry was last made for; none once the passage or the Bible changed.
  std::optional<WordAtCaret> shown_;
  std::optional<VerseKey> entryVerse_;       // whose word the entry shows
  std::vector<StrongsNumber> shownNumbers_;  // whose entries the pane shows
  std::optional<StrongsNumber> current_;     // the number the button lists
  std::optional<StrongsNumber> listed_;      // the number the concordance lists
  bool openingVerse_ = false;                // a verse of the concordance is being shown
  QFutureWatcher<ConcordanceListing> listing_;  // a newer listing drops the one before
};

}  // namespace vl
