#pragma once

#include <vector>

#include "core/canon/verse_key.h"

class QWidget;

namespace vl {

class AppServices;
class ReaderState;

// Each run of joined verses gets a bookmark, or loses the one it has; with
// no verse to act on, the reader is told how to choose one.
void ToggleBookmark(ReaderState& state, AppServices& services, QWidget* window, const std::vector<VerseKey>& verses);

}  // namespace vl
