#pragma once

#include <QString>
#include <cstddef>
#include <vector>

#include "core/canon/verse_key.h"

namespace vl {

class PassageSurface;
struct ShownPassage;

// The verses a command on the reader's marks acts on: those of the
// selection, or the verse at the caret.
std::vector<VerseKey> ChosenVerses(const ShownPassage& passage, const PassageSurface& surface);
// Those a right-click at an offset acts on: the selection when the click
// fell inside it, else the verse clicked.
std::vector<VerseKey> ClickedVerses(const ShownPassage& passage, const PassageSurface& surface, std::size_t offset);

// Said when such a command finds no verse to act on.
QString NothingChosenMessage();

}  // namespace vl
