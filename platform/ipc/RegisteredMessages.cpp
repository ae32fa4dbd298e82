#include "RegisteredMessages.h"

#include "platform/StableHash.h"
#include "platform/SystemPrefix.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStringDecoder>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <optional>
#include <signal.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

constexpr qsizetype kMaxLineBytes = 4096;
const auto kSocketPrefix = u"tavlix-msg-"_s;
const auto kSocketSuffix = u".sock"_s;

bool validName(const QString& name) {
    if (name.isEmpty() || !name.isValidUtf16())
        return false;
    for (const QChar ch : name) {
        if (ch.isSpace() || ch.category() == QChar::Other_Control ||
            ch == QChar::ReplacementCharacter)
            return false;
    }
    return true;
}

template <typename Number> bool parseDecimal(const QByteArray& text, Number& value) {
    const char* first = text.constData();
    const char* last = first + text.size();
    if (first == last)
        return false;
    const auto [end, error] = std::from_chars(first, last, value, 10);
    return error == std::errc() && end == last;
}

struct Message {
    QString name;
    quint64 wParam = 0;
    qint64 lParam = 0;
};

std::optional<Message> parseLine(QByteArray line) {
    if (line.endsWith('\r'))
        line.chop(1);
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 3)
        return std::nullopt;
    Message message;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    message.name = utf8.decode(fields[0]);
    if (utf8.hasError() || !validName(message.name))
        return std::nullopt;
    if (!parseDecimal(fields[1], message.wParam) || !parseDecimal(fields[2], message.lParam))
        return std::nullopt;
    return message;
}

// Each listener of this program gets its own socket file; the first one has
// the plain pid name that the protocol describes.
std::atomic<int> listenersMade{0};

} // namespace

quint32 registerWindowMessage(const QString& name) {
    const quint32 hash = stableHash(name.toCaseFolded().toUtf8());
    // Fold all 32 bits into the 14 that the range 0xC000..0xFFFF leaves.
    return 0xC000u | ((hash ^ (hash >> 14) ^ (hash >> 28)) & 0x3FFFu);
}

class MessageListener::Connection : public QObject {
public:
    Connection(QLocalSocket* connected, QObject* parent) : QObject(parent), socket(connected) {
        socket->setParent(this);
        // Qt would otherwise buffer whatever a sender pushes, however much.
        socket->setReadBufferSize(4 * kMaxLineBytes);
    }

    void drop() {
        busy = true; // nothing more is served on it
        socket->abort();
        deleteLater();
    }

    QLocalSocket* socket;
    QByteArray buffer; // the start of a line that has not ended yet
    bool busy = false; // a line of it is being handled
};

MessageListener::MessageListener(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    const int number = ++listenersMade;
    QString file = kSocketPrefix + QString::number(QCoreApplication::applicationPid());
    if (number > 1)
        file += u'-' + QString::number(number);
    path_ = runtimeFolder() + u'/' + file + kSocketSuffix;
    // A file of our name can only be left over from an earlier process that
    // had our pid.
    QLocalServer::removeServer(path_);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path_)) {
        error_ = server_->errorString();
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, &MessageListener::accept);
}

MessageListener::~MessageListener() {
    // Closing the server removes its socket file.
    server_->close();
}

bool MessageListener::isListening() const {
    return server_->isListening();
}

void MessageListener::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        auto* connection = new Connection(socket, this);
        connect(socket, &QLocalSocket::readyRead, connection,
                [this, connection] { serve(connection); });
        connect(socket, &QLocalSocket::disconnected, connection, [this, connection] {
            serve(connection);
            connection->deleteLater();
        });
        serve(connection);
    }
}

void MessageListener::serve(Connection* connection) {
    // A slot that runs an event loop (a dialog) may bring more data on this
    // connection; its lines wait until the current one is answered, so that
    // answers keep the order of the lines.
    if (connection->busy)
        return;
    connection->busy = true;
    const QPointer<MessageListener> self(this);
    const QPointer<Connection> alive(connection);
    for (;;) {
        QByteArray& buffer = connection->buffer;
        const qsizetype end = buffer.indexOf('\n');
        if (end < 0) {
            if (buffer.size() > kMaxLineBytes) {
                connection->drop();
                return;
            }
            // Never more than one byte past the longest line: enough to tell
            // that a line is too long, and the buffer stays small.
            const QByteArray more = connection->socket->read(kMaxLineBytes + 1 - buffer.size());
            if (more.isEmpty())
                break;
            buffer += more;
            continue;
        }
        if (end > kMaxLineBytes) {
            connection->drop();
            return;
        }
        const QByteArray line = buffer.left(end);
        buffer.remove(0, end + 1);
        const std::optional<Message> message = parseLine(line);
        if (message) {
            emit received(message->name, message->wParam, message->lParam);
            if (!self || !alive)
                return;
        }
        connection->socket->write(message ? QByteArrayLiteral("0\n") : QByteArrayLiteral("ERR\n"));
        connection->socket->flush();
    }
    connection->busy = false;
}

namespace {

enum class Delivery { Answered, Refused, Silent };

int remainingMs(const QDeadlineTimer& deadline) {
    const qint64 left = deadline.remainingTime();
    return left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

Delivery deliver(const QString& path, const QByteArray& line, int timeoutMs) {
    const QDeadlineTimer deadline =
        timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(remainingMs(deadline)))
        return socket.error() == QLocalSocket::ConnectionRefusedError ? Delivery::Refused
                                                                      : Delivery::Silent;
    socket.write(line);
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(remainingMs(deadline)))
            return Delivery::Silent;
    }
    socket.disconnectFromServer();
    return Delivery::Answered;
}

// Whether a refused socket file is left over from a program that has gone:
// it must be a socket, and no process of the pid in its name may run (a
// program that runs may be between creating its socket and listening on it).
bool leftOver(const QString& path, const QString& file) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISSOCK(st.st_mode))
        return false;
    QStringView pidText = QStringView(file).sliced(kSocketPrefix.size());
    pidText.chop(kSocketSuffix.size());
    const qsizetype dash = pidText.indexOf(u'-');
    if (dash >= 0)
        pidText = pidText.first(dash);
    bool ok = false;
    const qlonglong pid = pidText.toLongLong(&ok);
    if (ok && pid > 0 && pid <= INT_MAX) {
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)
            return false;
    }
    return true;
}

} // namespace

int broadcastMessage(const QString& name, quint64 wParam, qint64 lParam, int timeoutMs) {
    if (!validName(name))
        return 0;
    const QByteArray line =
        name.toUtf8() + ' ' + QByteArray::number(wParam) + ' ' + QByteArray::number(lParam) + '\n';
    const QDir folder(runtimeFolder());
    // Sockets are "system" entries to QDir.
    const QStringList files =
        folder.entryList({kSocketPrefix + u'*' + kSocketSuffix},
                         QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    int answered = 0;
    for (const QString& file : files) {
        const QString path = folder.filePath(file);
        switch (deliver(path, line, timeoutMs)) {
        case Delivery::Answered:
            ++answered;
            break;
        case Delivery::Refused:
            if (leftOver(path, file))
                QFile::remove(path);
            break;
        case Delivery::Silent:
            break;
        }
    }
    return answered;
}

} // namespace platform
