/*
 * Runs the importer as a child process in two ways. ListInstalledModules runs it with "--list" and
 * blocks until it answers. BibleImport runs it with "--module" in the background, turning its
 * standard output into Progressed signals and, after a clean exit, renaming the staged folder into
 * the library. A non-null process_ is what marks an import as running. Each handler checks
 * process_ again because a slot connected to a signal may cancel the import in the middle. Stop
 * always kills the process before it drops the staging folder.
 */
#include "ui/platform/bible_import.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>

#include <csignal>
#endif

#include "core/library/commentary_library.h"
#include "core/session/catalogue.h"
#include "ui/kit/qt_text.h"
#include "ui/platform/staging_folder.h"

namespace vl {
namespace {

// How long a killed importer is given to end.
constexpr int kStopWaitMs = 5000;
// The marker at the start of each error line the importer writes to standard error.
const QLatin1String kErrorPrefix("versalume-import: error: ");

// The importer's own words: its error lines without their prefix, or else
// whatever it wrote last.
QString ImporterMessage(const QByteArray& standardError, int exitCode, bool crashed) {
  // Example: the standard error "reading\nversalume-import: error: bad module\n" gives only "bad
  // module". The status sentence and the last lines appear only when no line carries the prefix.
  QStringList errors, lines;
  for (const QString& line : QString::fromUtf8(standardError).split(u'\n', Qt::SkipEmptyParts)) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty()) continue;
    if (trimmed.startsWith(kErrorPrefix)) errors << trimmed.mid(kErrorPrefix.size());
    lines << trimmed;
  }
  if (!errors.isEmpty()) return errors.join(u'\n');
  constexpr qsizetype kLastLines = 8;
  if (lines.size() > kLastLines) lines = lines.mid(lines.size() - kLastLines);
  const QString said = lines.join(u'\n');
  const QString ended = crashed ? QStringLiteral("The importer stopped unexpectedly.")
                                : QStringLiteral("The importer ended with exit status %1.").arg(exitCode);
  return said.isEmpty() ? ended : ended + u'\n' + said;
}

QString Missing(const QString& importer) {
  return QStringLiteral("The importer %1 is missing, so no Bible can be added.").arg(QDir::toNativeSeparators(importer));
}

bool IsRunnable(const QString& program) {
  const QFileInfo info(program);
  return info.isFile() && info.isExecutable();
}

// A module name that stays one folder inside the library.
bool IsFolderName(const QString& name) {
  // Rejects "", ".hidden", "..", "a/b" and a name holding the platform separator.
  return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(QDir::separator());
}

}  // namespace

ModuleListing ListInstalledModules(const QString& importer, int timeoutMs) {
  // Checked before starting, so a missing importer is reported as missing and not as a process
  // error.
  if (!IsRunnable(importer)) return {{}, Missing(importer)};
  QProcess process;
  process.start(importer, {QStringLiteral("--list")});
  if (!process.waitForStarted(timeoutMs)) {
    return {{}, QStringLiteral("The importer %1 could not be started: %2")
                    .arg(QDir::toNativeSeparators(importer), process.errorString())};
  }
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    // The killed process is given time to end before the function returns.
    process.waitForFinished(kStopWaitMs);
    return {{}, QStringLiteral("The importer %1 did not list the installed modules within %2 seconds.")
                    .arg(QDir::toNativeSeparators(importer))
                    .arg(timeoutMs / 1000)};
  }
  const bool crashed = process.exitStatus() == QProcess::CrashExit;
  // After a crash or a non-zero exit, standard output is ignored.
  if (crashed || process.exitCode() != 0) {
    return {{}, ImporterMessage(process.readAllStandardError(), process.exitCode(), crashed)};
  }
  return {ParseModuleList(process.readAllStandardOutput().toStdString()), {}};
}

BibleImport::BibleImport(QString importer, QString library, QObject* parent)
    : QObject(parent), importer_(std::move(importer)), library_(std::move(library)) {}

BibleImport::~BibleImport() { Stop(); }

bool BibleImport::Start(const QString& module) {
  // Cleared first, so StartError() speaks only of this call.
  startError_.clear();
  if (Running()) {
    startError_ = QStringLiteral("Another Bible is being added.");
    return false;
  }
  if (!IsFolderName(module)) {
    startError_ = QStringLiteral("'%1' is no module name the library can hold.").arg(module);
    return false;
  }
  if (!QFileInfo(library_).isDir()) {
    // The library is the user's own: nobody else need read it.
    if (!QDir().mkpath(library_) ||
        !QFile::setPermissions(library_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
      startError_ = QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(library_));
      return false;
    }
  }
  // StagingFolder::RemoveAbandoned is run on the library before this import's own staging folder
  // is made.
  StagingFolder::RemoveAbandoned(library_);
  staging_ = std::make_unique<StagingFolder>(library_);
  if (!staging_->IsValid()) {
    startError_ = QStringLiteral("No folder can be made in %1: %2")
                      .arg(QDir::toNativeSeparators(library_), staging_->ErrorString());
    // Dropped, so that Stop and a later Start find no staging folder.
    staging_.reset();
    return false;
  }
  // Kept for MoveIntoPlace, which names the final folder after it.
  module_ = module;
  // Drops any partial line left over from an earlier import.
  pendingOutput_.clear();
  process_ = new QProcess(this);
  connect(process_, &QProcess::readyReadStandardOutput, this, &BibleImport::ReadProgress);
  connect(process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
    ProcessFinished(exitCode, status == QProcess::CrashExit);
  });
  // Only FailedToStart ends the import here; the other errors are left to the finished signal.
  connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) ProcessFailedToStart();
  });
#ifdef Q_OS_LINUX
  // The importer ends with the reader, however the reader ends.
  process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
  // The importer writes into the staging folder. A failure to start is reported later, through
  // Failed, and never by this return value.
  process_->start(importer_, {QStringLiteral("--module"), module, QStringLiteral("--quiet"),
                              QStringLiteral("--progress"), staging_->FilePath(module)});
  return true;
}

void BibleImport::Cancel() { Stop(); }

// Kills the importer before its folder goes, so that nothing is written after.
void BibleImport::Stop() {
  if (process_) {
    // Disconnected before the kill, so the finished signal the kill causes never reaches
    // ProcessFinished, and Cancel emits nothing.
    process_->disconnect(this);
    process_->kill();
    process_->waitForFinished(kStopWaitMs);
    // deleteLater, because Stop may run inside a slot called by this very process.
    process_->deleteLater();
    process_ = nullptr;
  }
  // Reset only after the kill, so the importer cannot write into the folder once it is removed.
  staging_.reset();
}

void BibleImport::ReadProgress() {
  if (!process_) return;
  // A trailing partial line stays in pendingOutput_ for the next read: "a\nb" parses "a" and keeps
  // "b".
  pendingOutput_ += process_->readAllStandardOutput();
  std::vector<ImportProgress> steps;
  for (qsizetype end = pendingOutput_.indexOf('\n'); end >= 0; end = pendingOutput_.indexOf('\n')) {
    const QByteArray line = pendingOutput_.left(end);
    pendingOutput_.remove(0, end + 1);
    // Lines ParseProgressLine does not accept are skipped.
    if (auto progress = ParseProgressLine(line.toStdString())) steps.push_back(*progress);
  }
  // A handler may cancel (or a nested event finish) the import meanwhile.
  for (const ImportProgress& step : steps) {
    // A slot may have cancelled the import; no further step is emitted after that.
    if (!process_) return;
    Q_EMIT Progressed(step);
  }
}

void BibleImport::ProcessFinished(int exitCode, bool crashed) {
  // Drains the last progress lines first. A slot may cancel during this, hence the check below.
  ReadProgress();
  if (!process_) return;
  // Read before the process is scheduled for deletion.
  const QByteArray standardError = process_->readAllStandardError();
  process_->disconnect(this);
  process_->deleteLater();
  // Cleared before any signal is emitted, so Running() is false inside the slots and a new Start
  // can begin from them.
  process_ = nullptr;
  QString folder;
  QString failure;
  if (crashed || exitCode != 0) {
    failure = ImporterMessage(standardError, exitCode, crashed);
  } else {
    failure = MoveIntoPlace(folder);
  }
  // On success the staged folder has already been renamed away, so this removes only the empty
  // staging folder.
  staging_.reset();
  if (failure.isEmpty()) {
    Q_EMIT Succeeded(QDir::toNativeSeparators(folder));
  } else {
    Q_EMIT Failed(failure);
  }
}

void BibleImport::ProcessFailedToStart() {
  // Stop may already have run and cleared the process.
  if (!process_) return;
  // Read before Stop deletes the process.
  const QString reason = process_->errorString();
  Stop();
  // A missing or non-executable importer is reported as missing; otherwise Qt's reason is given.
  Q_EMIT Failed(IsRunnable(importer_) ? QStringLiteral("The importer %1 could not be started: %2")
                                            .arg(QDir::toNativeSeparators(importer_), reason)
                                      : Missing(importer_));
}

// Moves the imported Bible to <library>/<module>, or to "<module>-2" and on
// when a folder of that name is there already (a damaged Bible, say), so that
// nothing the user has is replaced. Returns why it could not.
QString BibleImport::MoveIntoPlace(QString& folder) const {
  const QString staged = staging_->FilePath(module_);
  // A Bible, or a commentary, which has a catalogue of its own.
  if (!QFileInfo(QDir(staged).filePath(QString::fromLatin1(kCatalogueFileName.data(), qsizetype(kCatalogueFileName.size())))).isFile() &&
      !HoldsCommentary(PathFromQString(staged))) {
    // A zero exit status counts for nothing when the staged folder holds neither a catalogue nor a
    // commentary.
    return QStringLiteral("The importer ended without writing the Bible %1.").arg(module_);
  }
  const QDir library(library_);
  // Tries "kjv", then "kjv-2", and so on up to "kjv-999"; with "kjv" and "kjv-2" present, the
  // Bible goes to "kjv-3".
  for (int n = 1; n < 1000; ++n) {
    const QString name = n == 1 ? module_ : QStringLiteral("%1-%2").arg(module_).arg(n);
    const QString target = library.filePath(name);
    // An existing name is skipped, never replaced.
    if (QFileInfo::exists(target)) continue;
    if (QDir().rename(staged, target)) {
      folder = target;
      return {};
    }
    // A failed rename ends the search instead of trying the next name.
    return QStringLiteral("The new Bible could not be moved to %1.").arg(QDir::toNativeSeparators(target));
  }
  return QStringLiteral("The library %1 holds too many folders named %2.")
      .arg(QDir::toNativeSeparators(library_), module_);
}

}  // namespace vl
