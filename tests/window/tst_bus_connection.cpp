// SPDX-License-Identifier: MIT
// The program's own connection to a bus, against the sockets that a stale or frozen bus leaves
// behind: what it answers decides whether the program goes on without that bus (silent) or leaves
// it to the toolkit, which fails at once too (refused).
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstring>
#include <string>

#include "app/bus_connection.h"

namespace {

using deskcalc::BusAnswer;
using namespace std::chrono_literals;

// How long the connection may wait here: a silent socket costs a test this much.
constexpr auto kDeadlineFromNow = 100ms;

QString AnswerName(BusAnswer answer) {
  switch (answer) {
    case BusAnswer::kAnswered:
      return QStringLiteral("answered");
    case BusAnswer::kRefused:
      return QStringLiteral("refused");
    case BusAnswer::kSilent:
      return QStringLiteral("silent");
  }
  return QStringLiteral("?");
}

// A socket file at a path, as a bus leaves it: bound and no longer listened on (the bus ended, its
// file stayed), or listening, so that the kernel takes each connection and nobody answers on it
// (a frozen bus).
enum class SocketAt { kNothing, kEndedBus, kFrozenBus };

}  // namespace

Q_DECLARE_METATYPE(SocketAt)

namespace {

class Socket {
 public:
  Socket(const std::string& path, SocketAt kind) {
    if (kind == SocketAt::kNothing) return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY2(path.size() < sizeof address.sun_path, "the socket's path is too long for a socket");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(fd_ >= 0);
    QVERIFY(bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    if (kind == SocketAt::kFrozenBus) {
      QVERIFY(listen(fd_, 8) == 0);
    } else {
      close(fd_);
      fd_ = -1;
    }
  }
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

class BusConnectionTest : public QObject {
  Q_OBJECT

 private slots:
  void answers_data() {
    QTest::addColumn<SocketAt>("socket");
    QTest::addColumn<QString>("address");  // %1: the socket's path
    QTest::addColumn<bool>("deadlinePassed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no socket at the address") << SocketAt::kNothing << "unix:path=%1" << false << "refused";
    QTest::newRow("the socket of a bus that ended")
        << SocketAt::kEndedBus << "unix:path=%1" << false << "refused";
    QTest::newRow("a socket that takes connections and never answers")
        << SocketAt::kFrozenBus << "unix:path=%1" << false << "silent";
    QTest::newRow("the same, asked once the deadline has passed")
        << SocketAt::kFrozenBus << "unix:path=%1" << true << "silent";
    // What the program puts in place of a silent bus's address, for every library to refuse.
    QTest::newRow("an address of no transport") << SocketAt::kNothing << "disabled:" << false << "refused";
  }

  void answers() {
    QFETCH(SocketAt, socket);
    QFETCH(QString, address);
    QFETCH(bool, deadlinePassed);
    QFETCH(QString, expected);
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("bus")).toStdString();
    const Socket bus(path, socket);
    if (QTest::currentTestFailed()) return;
    const auto now = deskcalc::BusClock::now();

    if (address.contains(QStringLiteral("%1"))) address = address.arg(QString::fromStdString(path));
    deskcalc::BusConnection connection(address.toStdString(),
                                       deadlinePassed ? now - 1ms : now + kDeadlineFromNow);

    QCOMPARE(AnswerName(connection.answer()), expected);
    // A call on it has nothing to wait for either: it gives the connection's answer back.
    const auto reply =
        connection.callForString("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    QCOMPARE(AnswerName(reply.answer), expected);
  }
};

QTEST_GUILESS_MAIN(BusConnectionTest)
#include "tst_bus_connection.moc"
