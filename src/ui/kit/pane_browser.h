#pragma once

class QTextBrowser;

namespace vl {

// A pane's text browser read by the keyboard as a text, not as a chain of
// links: Tab and Shift+Tab leave it for the next control as they leave any
// other, the arrows move a caret through it, and Enter follows the link the
// caret stands in (anchorClicked, as a click does).
void ReadLikeText(QTextBrowser& browser);

}  // namespace vl
