/*
 * Tests the registered message numbers and a broadcast over local sockets. Each fixture test
 * points XDG_RUNTIME_DIR at a fresh temporary directory, creates MessageListener objects whose
 * received signal is recorded in a list, and sends with broadcastMessage from a worker thread
 * while the main thread's event loop serves the listeners. The hand-written client tests show the
 * line format: a name and two decimal numbers separated by single spaces, with each line answered
 * by "0" or "ERR". The tests expect broadcastMessage to return the number of listeners reached. A
 * global environment creates one QCoreApplication for the whole program.
 */
#include "platform/ipc/RegisteredMessages.h"

#include "EnvGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// Sockets need an event loop in the listening thread; one application for
// the whole test program.
class CoreEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // These are static because QCoreApplication requires argc and argv to stay valid for its
        // whole lifetime.
        static int argc = 1;
        static char name[] = "platform_ipc_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The application is destroyed only after every test has run, when gtest tears down the
    // environment.
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QCoreApplication> app_;
};

const auto* const kCore = ::testing::AddGlobalTestEnvironment(new CoreEnvironment);

struct Received {
    QString name;
    quint64 wParam;
    qint64 lParam;
    // Defaulted equality lets whole QList<Received> values be compared in a single expectation.
    bool operator==(const Received&) const = default;
};

// gtest finds this through argument-dependent lookup and uses it to print Received values in
// failure messages.
void PrintTo(const Received& r, std::ostream* os) {
    *os << r.name.toStdString() << ' ' << r.wParam << ' ' << r.lParam;
}

// Runs `work` in a thread of its own while this thread's event loop serves
// the listeners, as a sender in another program would. Returns when the work
// is done; the sender's own timeouts bound it.
void besideTheEventLoop(const std::function<void()>& work) {
    // The work runs in its own thread while this thread's loop serves the sockets; if the work ran
    // here, the listeners could never answer.
    std::unique_ptr<QThread> thread(QThread::create(work));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The 30-second timer still being active after the loop returns means the thread finished
    // first.
    safety.start(30000);
    thread->start();
    loop.exec();
    EXPECT_TRUE(safety.isActive()) << "the sender did not finish";
    // The thread is waited for even after a timeout, because destroying a QThread that is still
    // running is fatal.
    thread->wait();
}

int broadcastBeside(const QString& name, quint64 wParam, qint64 lParam) {
    int answered = -1;
    besideTheEventLoop([&] { answered = broadcastMessage(name, wParam, lParam); });
    return answered;
}

// What a hand-written client saw: the answer lines, and whether the
// listener closed the connection.
struct Exchange {
    QList<QByteArray> answers;
    bool dropped = false;
};

// Connects to `socketPath`, sends each chunk separately, then reads up to
// `answers` answer lines. With `expectDrop`, waits for the listener to end
// the connection.
Exchange talk(const QString& socketPath, const QList<QByteArray>& chunks, int answers,
              bool expectDrop = false) {
    Exchange result;
    besideTheEventLoop([&] {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        // If no connection is made within five seconds, the exchange comes back empty and the
        // caller's comparison fails.
        if (!socket.waitForConnected(5000))
            return;
        for (const QByteArray& chunk : chunks) {
            socket.write(chunk);
            socket.waitForBytesWritten(5000);
        }
        // Lines already buffered are taken before waiting again, since one readyRead may deliver
        // several lines; five seconds of silence ends the reading.
        while (result.answers.size() < answers) {
            if (socket.canReadLine()) {
                // chopped(1) removes the newline, leaving just the answer text.
                result.answers.append(socket.readLine().chopped(1));
                continue;
            }
            if (!socket.waitForReadyRead(5000))
                break;
        }
        if (expectDrop) {
            // The state is checked first, so a connection that is already closed counts as dropped
            // without any waiting.
            result.dropped = socket.state() == QLocalSocket::UnconnectedState ||
                             socket.waitForDisconnected(5000);
        }
    });
    return result;
}

// A socket file that nobody listens on: bound, never listened on, closed,
// like the one a crashed program leaves behind.
bool makeDeadSocket(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for a terminating NUL: the address is zero-filled and memcpy copies
    // no NUL of its own.
    if (native.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // bind creates the socket file; closing without listen leaves that file with nothing behind
    // it.
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

class RegisteredMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An assertion failing in SetUp stops the test before any listener is created.
        ASSERT_TRUE(runtime_.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }

    // A listener that records what it receives.
    std::unique_ptr<MessageListener> listen(QList<Received>& into) {
        auto listener = std::make_unique<MessageListener>();
        EXPECT_TRUE(listener->isListening()) << listener->errorString().toStdString();
        // The lambda holds a reference to into, so the list must outlive the listener; in each
        // test it is declared first and therefore destroyed last.
        QObject::connect(listener.get(), &MessageListener::received,
                         [&into](const QString& name, quint64 wParam, qint64 lParam) {
                             into.append({name, wParam, lParam});
                         });
        return listener;
    }

    testfiles::EnvGuard runtimeGuard_{"XDG_RUNTIME_DIR"};
    QTemporaryDir runtime_;
};

TEST(RegisterWindowMessage, SameNumberForTheSameNameInTheWindowsRange) {
    // The names include empty, non-ASCII and 1000-character ones; each must map to the same number
    // on repeated calls and in either case, and stay between 0xC000 and 0xFFFF.
    const QString names[] = {u"FraByggerMsg"_s, u"MRUFILEMESSAGE"_s, u"x"_s,
                             u"Æblegrød"_s,     QString(),           QString(1000, u'n')};
    for (const QString& name : names) {
        SCOPED_TRACE(name.left(20).toStdString());
        const quint32 number = registerWindowMessage(name);
        EXPECT_GE(number, 0xC000u);
        EXPECT_LE(number, 0xFFFFu);
        EXPECT_EQ(registerWindowMessage(QString(name)), number);
        // Windows ignores case in message names.
        EXPECT_EQ(registerWindowMessage(name.toUpper()), number);
        EXPECT_EQ(registerWindowMessage(name.toLower()), number);
    }
    EXPECT_NE(registerWindowMessage(u"FraByggerMsg"_s), registerWindowMessage(u"MRUFILEMESSAGE"_s));
    // Fixed for good: programs built at different times must agree.
    EXPECT_EQ(registerWindowMessage(u"FraByggerMsg"_s), 0xF66Cu);
}

TEST_F(RegisteredMessagesTest, ListenerReceivesBroadcastsWithTheirValues) {
    QList<Received> received;
    const auto listener = listen(received);
    // The socket path must sit in the runtime directory, start with the fixed prefix and this
    // process's pid, and end in .sock.
    const QString expectedStart =
        runtime_.path() + u"/tavlix-msg-"_s + QString::number(QCoreApplication::applicationPid());
    EXPECT_TRUE(listener->socketPath().startsWith(expectedStart))
        << listener->socketPath().toStdString();
    EXPECT_TRUE(listener->socketPath().endsWith(u".sock"_s));
    EXPECT_TRUE(QFileInfo::exists(listener->socketPath()));

    constexpr quint64 kMaxW = std::numeric_limits<quint64>::max();
    constexpr qint64 kMinL = std::numeric_limits<qint64>::min();
    constexpr qint64 kMaxL = std::numeric_limits<qint64>::max();
    // The extreme values check that all 64 bits of both numbers, and the sign of the second,
    // survive the trip.
    const Received messages[] = {
        {u"FraByggerMsg"_s, 1, 0},
        {u"FraByggerMsg"_s, 2, -1},
        {u"MRUFILEMESSAGE"_s, 0, kMaxL},
        {u"Æblegrød"_s, kMaxW, kMinL},
    };
    for (const Received& m : messages)
        EXPECT_EQ(broadcastBeside(m.name, m.wParam, m.lParam), 1);
    EXPECT_EQ(received, QList<Received>(std::begin(messages), std::end(messages)));

    // Names that the line format cannot carry reach nobody.
    for (const QString& bad : {QString(), u"Fra Bygger"_s, u"Fra\nBygger"_s, u"a\tb"_s})
        EXPECT_EQ(broadcastBeside(bad, 1, 0), 0);
    EXPECT_EQ(received.size(), 4);
}

TEST_F(RegisteredMessagesTest, EveryListenerGetsTheBroadcast) {
    QList<Received> first;
    QList<Received> second;
    const auto one = listen(first);
    const auto two = listen(second);
    // Two listeners in one process get distinct socket paths, and each receives its own copy of
    // the broadcast.
    EXPECT_NE(one->socketPath(), two->socketPath());

    EXPECT_EQ(broadcastBeside(u"FraByggerMsg"_s, 1, 7), 2);
    const QList<Received> expected{{u"FraByggerMsg"_s, 1, 7}};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
}

TEST_F(RegisteredMessagesTest, LeftOverSocketFilesAreRemovedAndNotCounted) {
    QList<Received> received;
    const auto listener = listen(received);
    const QDir folder(runtime_.path());
    // No process can have this pid (the kernel's limit is 2^22).
    const QString gone = folder.filePath(u"tavlix-msg-999999999.sock"_s);
    // A process of this pid runs (it is us): it may be about to listen.
    const QString starting =
        folder.filePath(u"tavlix-msg-%1-9999.sock"_s.arg(QCoreApplication::applicationPid()));
    // Not a socket at all: not ours to remove.
    const QString plainFile = folder.filePath(u"tavlix-msg-888888888.sock"_s);
    ASSERT_TRUE(makeDeadSocket(gone));
    ASSERT_TRUE(makeDeadSocket(starting));
    {
        QFile file(plainFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The cleanup happens during the broadcast, which still counts only the one live listener.
    EXPECT_EQ(broadcastBeside(u"FraByggerMsg"_s, 1, 0), 1);
    EXPECT_EQ(received.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_TRUE(QFileInfo::exists(starting));
    EXPECT_TRUE(QFileInfo::exists(plainFile));
    EXPECT_TRUE(QFileInfo::exists(listener->socketPath()));
}

TEST_F(RegisteredMessagesTest, SocketFileGoesWithTheListener) {
    QList<Received> received;
    auto listener = listen(received);
    const QString path = listener->socketPath();
    ASSERT_TRUE(QFileInfo::exists(path));
    listener.reset();
    EXPECT_FALSE(QFileInfo::exists(path));
    // With the socket file gone there is nobody to reach, so the count is 0.
    EXPECT_EQ(broadcastBeside(u"FraByggerMsg"_s, 1, 0), 0);
}

TEST_F(RegisteredMessagesTest, MalformedLinesAreAnsweredButNotDelivered) {
    QList<Received> received;
    const auto listener = listen(received);
    const struct {
        QByteArray line;
        QByteArray answer;
    } lines[] = {
        {"FraByggerMsg 1 0", "0"},
        {"", "ERR"},
        {"FraByggerMsg", "ERR"},
        {"FraByggerMsg 1", "ERR"},
        {"FraByggerMsg 1 2 3", "ERR"},
        {"FraByggerMsg  1 2", "ERR"},
        {" FraByggerMsg 1 2", "ERR"},
        {"FraByggerMsg 1 2 ", "ERR"},
        {"FraByggerMsg x 0", "ERR"},
        {"FraByggerMsg -1 0", "ERR"},
        {"FraByggerMsg +1 0", "ERR"},
        {"FraByggerMsg 0x10 0", "ERR"},
        {"FraByggerMsg 18446744073709551616 0", "ERR"},
        {"FraByggerMsg 1 9223372036854775808", "ERR"},
        {"FraByggerMsg 1 -9223372036854775809", "ERR"},
        {"FraByggerMsg 1 -", "ERR"},
        {"\xff\xfe 1 2", "ERR"},
        {"\xc3 1 2", "ERR"},
        {"Fra\001Bygger 1 2", "ERR"},
        {QByteArrayLiteral("Fra\0Bygger 1 2"), "ERR"},
        {"FraByggerMsg 1 2\r\r", "ERR"},
        {"FraByggerMsg 18446744073709551615 -9223372036854775808\r", "0"},
        {u"Æblegrød 7 -3"_s.toUtf8(), "0"},
    };
    QByteArray all;
    QList<QByteArray> expectedAnswers;
    for (const auto& l : lines) {
        all += l.line + '\n';
        expectedAnswers.append(l.answer);
    }
    // All lines in one go: the listener must split them itself.
    const Exchange exchange = talk(listener->socketPath(), {all}, int(expectedAnswers.size()));
    EXPECT_EQ(exchange.answers, expectedAnswers);
    const QList<Received> expected{
        {u"FraByggerMsg"_s, 1, 0},
        {u"FraByggerMsg"_s, std::numeric_limits<quint64>::max(),
         std::numeric_limits<qint64>::min()},
        {u"Æblegrød"_s, 7, -3},
    };
    EXPECT_EQ(received, expected);
}

TEST_F(RegisteredMessagesTest, LinesArriveInPiecesAndOverlongLinesEndTheConnection) {
    QList<Received> received;
    const auto listener = listen(received);

    // One byte at a time.
    QList<QByteArray> pieces;
    // QByteArrayLiteral's size excludes the literal's terminating NUL, so exactly the 17 bytes of
    // the line are sent, one write each.
    for (const char c : QByteArrayLiteral("FraByggerMsg 1 5\n"))
        pieces.append(QByteArray(1, c));
    const Exchange slow = talk(listener->socketPath(), pieces, 1);
    EXPECT_EQ(slow.answers, QList<QByteArray>{"0"});
    EXPECT_EQ(received, (QList<Received>{{u"FraByggerMsg"_s, 1, 5}}));

    // A line of exactly 4096 bytes is still a line.
    const QByteArray tail = " 1 6";
    // 4092 N's plus " 1 6" make a 4096-byte line before its newline.
    const QByteArray longName(4096 - tail.size(), 'N');
    const Exchange longest = talk(listener->socketPath(), {longName + tail + '\n'}, 1);
    EXPECT_EQ(longest.answers, QList<QByteArray>{"0"});
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received.last().name.size(), longName.size());

    const struct {
        const char* what;
        QByteArray bytes;
    } overlong[] = {
        {"4097 bytes and a newline", QByteArray(4097 - tail.size(), 'N') + tail + '\n'},
        {"5000 bytes without a newline", QByteArray(5000, 'N')},
        {"a megabyte without a newline", QByteArray(1 << 20, 'N')},
    };
    for (const auto& o : overlong) {
        SCOPED_TRACE(o.what);
        // No answers are expected; the client only waits for the listener to close the connection.
        const Exchange dropped = talk(listener->socketPath(), {o.bytes}, 0, true);
        EXPECT_TRUE(dropped.dropped);
    }
    EXPECT_EQ(received.size(), 2);

    // The listener itself carries on.
    EXPECT_EQ(broadcastBeside(u"FraByggerMsg"_s, 2, 0), 1);
    EXPECT_EQ(received.size(), 3);
}

} // namespace
