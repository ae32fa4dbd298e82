#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Registered window messages between programs: a message is known by its
// name, and every program that listens gets every broadcast.
//
// Wire protocol (any language can take part):
//
//   Each listening program owns a Unix-domain stream socket in the runtime
//   folder ($XDG_RUNTIME_DIR, or the Tavlix system prefix when that is unset):
//       <folder>/tavlix-msg-<pid>.sock      (tavlix-msg-<pid>-<n>.sock for a
//                                            further listener in one program)
//   To broadcast, connect to every file matching tavlix-msg-*.sock and send
//   one line per message:
//       NAME SP WPARAM SP LPARAM LF
//   NAME    1 or more bytes of UTF-8 without white space or control
//           characters; names compare without regard to case, as Windows
//           does.
//   WPARAM  decimal digits only, 0 .. 18446744073709551615.
//   LPARAM  decimal digits with an optional leading '-',
//           -9223372036854775808 .. 9223372036854775807.
//   A CR before the LF is tolerated. Several lines may follow one another on
//   one connection.
//   The listener answers every line with one line: the message's result in
//   decimal ("0" for every message of the suite) once the program has handled
//   it, or "ERR" when the line is malformed. So a sender that waits for the
//   answer knows, for example, that the drawing program has read the shared
//   block and the block may be written again.
//   A line longer than 4096 bytes (without its LF) ends the connection.
//   A socket file whose connection is refused belongs to a program that has
//   gone; senders may remove it (unless the process of that pid still runs:
//   it may be just about to listen).
namespace platform {

// The number of a registered message: the same for the same name (case
// ignored) in every program and on every run, in 0xC000..0xFFFF like the
// numbers Windows hands out.
quint32 registerWindowMessage(const QString& name);

// Receives registered messages for this program. Listens from construction
// until destruction; the socket file goes with it.
//
// received() is emitted for every well-formed line, and the sender gets its
// answer only after every slot has returned. A slot should therefore take
// what it needs at once (the path out of the shared block) and leave long
// work, such as anything that may show a dialog, to the event loop: the
// sender gives up after its timeout and counts the program as not running.
class MessageListener : public QObject {
    Q_OBJECT
public:
    explicit MessageListener(QObject* parent = nullptr);
    ~MessageListener() override;

    bool isListening() const;
    // The full path of the socket file.
    QString socketPath() const { return path_; }
    // Why listening failed; empty while listening.
    QString errorString() const { return error_; }

signals:
    void received(const QString& name, quint64 wParam, qint64 lParam);

private:
    class Connection;
    void accept();
    void serve(Connection* connection);

    QLocalServer* server_ = nullptr;
    QString path_;
    QString error_;
};

// Sends the message to every listener in the runtime folder, one after the
// other, and waits up to `timeoutMs` for each one's answer. Removes socket
// files that refuse connections (their program has gone). Returns how many
// listeners answered. Works without an event loop; do not call it from the
// thread that runs a listener that should receive the message, since that
// listener cannot answer while this waits. A negative timeout waits for
// ever. An invalid name (see NAME above) reaches nobody.
int broadcastMessage(const QString& name, quint64 wParam, qint64 lParam, int timeoutMs = 2000);

} // namespace platform
