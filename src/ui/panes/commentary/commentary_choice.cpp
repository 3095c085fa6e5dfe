#include "ui/panes/commentary/commentary_choice.h"

namespace vl {
namespace {

// Where earlier versions kept it, beside the Bible shown last.
const QString kFolder = QStringLiteral("Library/LastCommentary");

}  // namespace

std::string CommentaryChoice::Folder() const { return file_.Folder(kFolder); }

void CommentaryChoice::SetFolder(const std::string& folder) { file_.SetFolder(kFolder, folder); }

}  // namespace vl
