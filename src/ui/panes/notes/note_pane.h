#pragma once

#include "ui/kit/pane.h"

namespace vl {

class NoteEditor;

// The Note pane: the note on the verse at the caret, written as the reader
// types and kept without a save command.
class NotePane : public Pane {
  Q_OBJECT

 public:
  NotePane(PaneContext context, QWidget* parent);

  // The note's text, with its reference on the line before.
  void CopyShown() override;
  // A note that cannot be saved keeps the window open unless the reader
  // takes its text to the clipboard or lets it go.
  bool ReadyToClose() override;

 protected:
  void FollowZoom(double points) override;

 private:
  void FollowCaret();

  NoteEditor* editor_;
};

}  // namespace vl
