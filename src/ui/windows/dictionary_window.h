#pragma once

#include <QDialog>
#include <QRect>
#include <string>
#include <vector>

#include "ui/kit/event_guard.h"
#include "core/dictionaries/dictionary_file.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vl {

class AppServices;
class WindowKeyboard;

// What the word and names dictionary windows have in common: a word box, a
// Find button, a definition box, the list of every headword and a status
// label. Each lookup reads the file again; only the headword list is kept.
class DictionaryWindow : public QDialog {
  Q_OBJECT

 public:
  struct Layout {
    const char* designCaption;
    int clientWidth, clientHeight;  // twips, as are the rectangles
    const char* labelCaption;
    QRect label, word, find, definition;
    const char* listName;
    QRect list, status;
    const char* notFound;
    const char* countNoun;  // "There are n <noun> in the database"
  };

  // Sets the word box, which runs the prefix selection.
  void SetWord(const QString& word);

  // Another Bible's dictionary: the word, its definition and its
  // references go, as the entries differ. Throws AppError as loading does.
  void Reload(std::string path, TextEncoding encoding = TextEncoding::kWindows1252);

  void cmdFind_Click();
  void txtWord_Change();
  void Form_Click();
  void Form_Unload();

 protected:
  // format's encoding is the Bible folder's, which the file is written in.
  DictionaryWindow(AppServices& services, std::string path, DictionaryFormat format, const Layout& layout,
                   QWidget* owner);

  // Fills the caption and the headword list from the file.
  void LoadHeadwords();
  // The headword list's double-click: its selected entry is looked up.
  void LookUpSelectedHeadword();
  QListWidget* NewList(const char* name, const QRect& twips);
  void ShowEntries(QListWidget* list, const std::vector<std::string>& entries) const;
  // Runs a handler; a failure is shown as "Error n: description".
  void Guarded(const std::function<void()>& handler);

  virtual void ShowReferences(const std::vector<std::string>& references);

  void closeEvent(QCloseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void reject() override;

  QLabel* Label1 = nullptr;
  QLineEdit* txtWord = nullptr;
  QPushButton* cmdFind = nullptr;
  QPlainTextEdit* txtDefinition = nullptr;
  QListWidget* headwordList_ = nullptr;
  QLabel* lblStatus = nullptr;
  WindowKeyboard* keyboard_ = nullptr;

 private:
  AppServices& services_;
  EventGuard guard_;
  std::string path_;
  DictionaryFormat format_;
  const char* notFound_;
  const char* countNoun_;
  std::vector<std::string> headwords_;
};

}  // namespace vl
