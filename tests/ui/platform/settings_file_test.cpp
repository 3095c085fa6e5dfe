// The settings file under the program's and the panes' own settings: what
// is kept, what is not, and what earlier versions wrote.
#include <QtTest>
#include <optional>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "ui/panes/commentary/commentary_choice.h"
#include "ui/panes/parallel/parallel_choice.h"
#include "ui/platform/settings_file.h"
#include "ui/platform/user_settings.h"

using namespace vl;

using Folders = std::optional<std::vector<std::string>>;
Q_DECLARE_METATYPE(Folders)

class SettingsFileTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Read back by a second object, as the next start reads them.
  void foldersComeBackAsKept_data() {
    QTest::addColumn<Folders>("kept");
    QTest::newRow("none chosen yet") << Folders();
    QTest::newRow("every one taken away") << Folders(std::vector<std::string>{});
    QTest::newRow("in their order, any script") << Folders(std::vector<std::string>{"/b/WEB", "/a/Biblia ελληνική, 1"});
  }

  void foldersComeBackAsKept() {
    QFETCH(Folders, kept);
    const TempFolder folder;
    const QString file = QString::fromStdString(folder / "Versalume.ini");
    if (kept) SettingsFile(file).SetFolders(QStringLiteral("Group/Folders"), *kept);
    QCOMPARE(SettingsFile(file).Folders(QStringLiteral("Group/Folders")), kept);
  }

  void aFolderComesBackAndNoneIsEmpty() {
    const TempFolder folder;
    const QString file = QString::fromStdString(folder / "Versalume.ini");
    QCOMPARE(SettingsFile(file).Folder(QStringLiteral("Library/Some")), std::string());
    SettingsFile(file).SetFolder(QStringLiteral("Library/Some"), "/home/ana/Biblias/Reina-Valera 1909");
    QCOMPARE(SettingsFile(file).Folder(QStringLiteral("Library/Some")), std::string("/home/ana/Biblias/Reina-Valera 1909"));
  }

  // The panes' choices moved out of the program's settings: what an earlier
  // version kept is still read where it was written.
  void choicesKeptByEarlierVersionsAreRead() {
    const TempFolder folder;
    const QString file = QString::fromStdString(folder.Write("Versalume.ini",
                                                             "[Library]\n"
                                                             "LastBible=/data/KJV\n"
                                                             "LastCommentary=/data/Scofield\n"
                                                             "[ParallelBibles]\n"
                                                             "Folders=/data/WEB, /data/RV1909\n"));
    QCOMPARE(UserSettings(file).LastBible(), std::string("/data/KJV"));
    QCOMPARE(CommentaryChoice(file).Folder(), std::string("/data/Scofield"));
    QCOMPARE(ParallelChoice(file).Folders(), Folders(std::vector<std::string>{"/data/WEB", "/data/RV1909"}));

    // Each keeps to its own key: one written leaves the others.
    CommentaryChoice(file).SetFolder("/data/TSK");
    QCOMPARE(UserSettings(file).LastBible(), std::string("/data/KJV"));
    QCOMPARE(ParallelChoice(file).Folders(), Folders(std::vector<std::string>{"/data/WEB", "/data/RV1909"}));
    QCOMPARE(CommentaryChoice(file).Folder(), std::string("/data/TSK"));
  }
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
