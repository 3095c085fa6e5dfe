// Text for a pane's rich text: escaped, and no run without a place to break
// a line long enough to hold the pane's layout up.
#include "ui/kit/pane_text.h"

#include <QTextDocument>
#include <QtTest>

using vl::PaneText;

namespace {

// Characters of the text the HTML shows, the cut notes aside.
QString Shown(QString html) {
  static const QRegularExpression kNote(QStringLiteral(" \\[\u2026 [0-9,.]+ characters without a space, not shown\\]"));
  html.remove(kNote);
  return html;
}

}  // namespace

class PaneTextTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void keepsBreakableTextAndCutsOnlyLongRuns_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");  // what is kept, escaped
    QTest::addColumn<int>("notes");      // how many cuts are said
    const qsizetype most = PaneText::kLongestRun;
    const QString run(3 * most, u'x');
    QTest::newRow("markup is escaped") << "a <b> & \"c\"" << "a &lt;b&gt; &amp; &quot;c&quot;" << 0;
    QTest::newRow("words of any number") << QString("word ").repeated(5000) << QString("word ").repeated(5000) << 0;
    QTest::newRow("a run at the bound") << QString(most, u'y') << QString(most, u'y') << 0;
    QTest::newRow("a run past it") << run << QString(most, u'x') << 1;
    QTest::newRow("two runs, each cut") << run + " and " + run << QString(most, u'x') + " and " + QString(most, u'x') << 2;
    // Ideographs break anywhere, with no blank between them.
    const QString han = QString::fromUtf8("\xE7\xA5\x9E\xE6\x84\x9B\xE4\xB8\x96\xE4\xBA\xBA").repeated(2000);
    QTest::newRow("Chinese without blanks") << han << han << 0;
    // A letter beyond the basic plane is two UTF-16 units: never split.
    const QString gothic = QString::fromUtf8("\xF0\x90\x8C\xB0").repeated(int(most));
    QTest::newRow("surrogate pairs") << gothic << gothic.left(most) << 1;
  }
  void keepsBreakableTextAndCutsOnlyLongRuns() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, notes);
    const QString html = PaneText().Escaped(text);
    QCOMPARE(Shown(html), shown);
    QCOMPARE(html.count(QStringLiteral("not shown")), notes);
  }

  // The spans of a paragraph (bold, a link) are one run where no blank parts them.
  void aRunGoesOnAcrossPiecesUntilTheParagraphEnds() {
    PaneText text;
    const QString half(PaneText::kLongestRun * 3 / 4, u'z');
    QCOMPARE(text.Escaped(half), half);
    QVERIFY(text.Escaped(half).contains(QStringLiteral("not shown")));
    text.EndParagraph();
    QCOMPARE(text.Escaped(half), half);
    QCOMPARE(text.Escaped(QStringLiteral(" ") + half), QStringLiteral(" ") + half);
  }

  // A pane is given a short run to lay out, whatever the file held.
  void aCutRunLeavesLittleToLayOut() {
    QTextDocument document;
    const QString html = PaneText().Escaped(QString(2'000'000, u'z'));
    QVERIFY(html.size() < 3 * PaneText::kLongestRun);
    document.setHtml(html);
    QCOMPARE(document.toPlainText().count(u'z'), PaneText::kLongestRun);
  }
};

QTEST_MAIN(PaneTextTest)
#include "pane_text_test.moc"
