/*
 * Reads and writes the chosen parallel Bibles' folder list under a single key of the user's
 * settings file.
 */
#include "ui/panes/parallel/parallel_choice.h"

namespace vl {
namespace {

const QString kFolders = QStringLiteral("ParallelBibles/Folders");

}  // namespace

std::optional<std::vector<std::string>> ParallelChoice::Folders() const { return file_.Folders(kFolders); }

void ParallelChoice::SetFolders(const std::vector<std::string>& folders) { file_.SetFolders(kFolders, folders); }

}  // namespace vl
