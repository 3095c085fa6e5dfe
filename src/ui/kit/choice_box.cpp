/*
 * changed_ is cleared as each popup, key or wheel gesture begins and is set on any index change,
 * so an activation that finds it still false emits SameEntryChosen.
 */
#include "ui/kit/choice_box.h"

namespace vl {

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, [this] { changed_ = true; });
  connect(this, &QComboBox::activated, this, [this] {
    if (!changed_) Q_EMIT SameEntryChosen();
    changed_ = false;
  });
}

void ChoiceBox::showPopup() {
  GestureStarts();
  QComboBox::showPopup();
}

void ChoiceBox::keyPressEvent(QKeyEvent* event) {
  GestureStarts();
  QComboBox::keyPressEvent(event);
}

void ChoiceBox::wheelEvent(QWheelEvent* event) {
  GestureStarts();
  QComboBox::wheelEvent(event);
}

}  // namespace vl
