#pragma once

#include <QComboBox>

namespace vl {

// A drop-down list that also tells when the user chooses the entry it
// already shows, which a plain combo box passes over in silence.
class ChoiceBox : public QComboBox {
  Q_OBJECT

 public:
  explicit ChoiceBox(QWidget* parent = nullptr);

  void showPopup() override;

 Q_SIGNALS:
  void SameEntryChosen();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Each user gesture starts afresh; a change of the entry during it means
  // the choice was a new entry.
  void GestureStarts() { changed_ = false; }

  bool changed_ = false;
};

}  // namespace vl
