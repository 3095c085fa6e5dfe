// The event guard: every failure of a handler becomes one numbered message,
// and the program goes on.
#include <QtTest>
#include <functional>
#include <new>
#include <stdexcept>

#include "core/text/app_error.h"
#include "fake_app_services.h"
#include "ui/kit/event_guard.h"

using namespace vl;
using namespace vl::test;

// Lets std::function<void()> be a QTest data column.
Q_DECLARE_METATYPE(std::function<void()>)

class EventGuardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void failureBecomesOneMessage_data() {
    QTest::addColumn<std::function<void()>>("handler");
    QTest::addColumn<QString>("message");
    // Each row throws one kind of failure and gives the single message it must become: "Error",
    // the number, and a description; AboutFile adds ": " and the path.
    QTest::newRow("numbered error") << std::function<void()>([] { throw AppError(err::SubscriptOutOfRange); })
                                    << QStringLiteral("Error 9: Subscript out of range");
    QTest::newRow("error of a file names it")
        << std::function<void()>([] { throw AppError::AboutFile(err::FileNotFound, "/data/ot/GENESIS.txt"); })
        << QStringLiteral("Error 53: File not found: /data/ot/GENESIS.txt");
    // The path's UTF-8 bytes must come out as the same characters in the message, not as Latin-1
    // pairs.
    QTest::newRow("path in UTF-8") << std::function<void()>([] {
      throw AppError::AboutFile(err::PermissionDenied, "/data/caf\xC3\xA9/map.txt");
    }) << QString::fromUtf8("Error 70: Permission denied: /data/caf\xC3\xA9/map.txt");
    QTest::newRow("own description") << std::function<void()>([] { throw AppError(err::SubscriptOutOfRange, "Gone"); })
                                     << QStringLiteral("Error 9: Gone");
    QTest::newRow("memory ran out") << std::function<void()>([] { throw std::bad_alloc(); })
                                    << QStringLiteral("Error 7: Out of memory");
    // at() past the end throws std::out_of_range, a standard exception with no number of its own,
    // so it becomes the general Error 51.
    QTest::newRow("standard exception") << std::function<void()>([] { (void)std::string("ab").at(5); })
                                        << QStringLiteral("Error 51: Internal error");
    // Even a thrown value that is no exception becomes Error 51.
    QTest::newRow("anything thrown") << std::function<void()>([] { throw 42; })
                                     << QStringLiteral("Error 51: Internal error");
  }

  void failureBecomesOneMessage() {
    QFETCH(std::function<void()>, handler);
    QFETCH(QString, message);
    FakeAppServices services(QStringLiteral("/app"));
    EventGuard guard(services, nullptr);
    // Run returns false when the handler failed, and the fake services record each message shown.
    QVERIFY(!guard.Run(handler));
    QCOMPARE(services.messages, QStringList{message});

    // The program goes on: the next handler runs and shows nothing.
    bool ran = false;
    // After a failure the guard runs the next handler normally and returns true.
    QVERIFY(guard.Run([&] { ran = true; }));
    QVERIFY(ran);
    QCOMPARE(services.messages, QStringList{message});
  }

  // A handler run inside another (a selection set from code) holds its
  // failure for the outermost one: one fault, one message, the first.
  void nestedFailureIsShownOnceByTheOutermost() {
    FakeAppServices services(QStringLiteral("/app"));
    EventGuard guard(services, nullptr);
    bool innerOk = true, outerWentOn = false;
    const bool outerOk = guard.Run([&] {
      // The inner Run returns false at once, but shows nothing while an outer Run is active.
      innerOk = guard.Run([] { throw std::runtime_error("inner"); });
      QVERIFY(services.messages.isEmpty());
      outerWentOn = true;
      throw AppError(err::FileNotFound);
    });
    QVERIFY(!innerOk);
    QVERIFY(outerWentOn);
    QVERIFY(!outerOk);
    // The outer handler's own File not found is not shown: the inner runtime_error, mapped to
    // Error 51, was the first fault and is the only message.
    QCOMPARE(services.messages, QStringList{QStringLiteral("Error 51: Internal error")});
  }

  void nestedFailureFailsTheOutermostToo() {
    FakeAppServices services(QStringLiteral("/app"));
    EventGuard guard(services, nullptr);
    // The outer handler ignores the inner result and completes normally, yet the outer Run still
    // returns false and shows the inner Overflow.
    QVERIFY(!guard.Run([&] { guard.Run([] { throw AppError(err::Overflow); }); }));
    QCOMPARE(services.messages, QStringList{QStringLiteral("Error 6: Overflow")});
  }
};

QTEST_MAIN(EventGuardTest)
#include "event_guard_test.moc"
