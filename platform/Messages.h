#pragma once

#include "FileDialogData.h"
#include "LogFont.h"

#include <QString>
#include <optional>

// Every message box and every one-line input dialog of the suite goes through
// these functions, and so does every file dialog. Where they end up depends
// on the installed sink: a real dialog in the programs, standard error in
// the command-line tools, a recorder with scripted answers in tests.
namespace platform {

enum class Icon { None, Stop, Exclamation, Question, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
    QString text;
    QString caption;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
};

struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString caption;
    // Filter ("Text|*.ext|...|"), default extension, options and the name to
    // start with, as the program keeps them between dialogs.
    FileDialogData data;
};

// A font and its colour (0xRRGGBB), as the font dialog shows and returns them.
struct FontChoice {
    LogFont font;
    quint32 colour = 0;
};

struct FontRequest {
    QString caption;
    FontChoice initial;
};

struct InputRequest {
    QString caption;
    QString prompt;
    QString initialText;
    int maxLength = 0; // 0 = no limit
};

// The answer a sink gives when nobody can be asked: the first button.
Answer defaultAnswer(Buttons buttons);

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual Answer show(const Message& message) = 0;
    // Empty when the user cancelled.
    virtual std::optional<QString> input(const InputRequest& request) = 0;
    // The chosen path, or empty when the user cancelled.
    virtual std::optional<QString> chooseFile(const FileRequest& request) = 0;
    // Face, height (negative: the character height), weight, italic,
    // underline, strike-out and colour; empty when the user cancelled.
    virtual std::optional<FontChoice> chooseFont(const FontRequest& request) = 0;
};

// Writes "caption: text" to standard error and takes the default answer;
// input dialogs are cancelled. Installed when no other sink is.
class ConsoleMessageSink final : public MessageSink {
public:
    Answer show(const Message& message) override;
    std::optional<QString> input(const InputRequest& request) override;
    std::optional<QString> chooseFile(const FileRequest& request) override;
    std::optional<FontChoice> chooseFont(const FontRequest& request) override;
};

// Installs a sink for the whole program; nullptr restores the console sink.
// The caller keeps ownership. Returns the sink that was installed before.
MessageSink* setMessageSink(MessageSink* sink);
// The installed sink, or nullptr when messages go to the console.
MessageSink* messageSink();

Answer showMessage(const QString& text, const QString& caption, Icon icon = Icon::None,
                   Buttons buttons = Buttons::Ok);
std::optional<QString> askText(const InputRequest& request);
// Shows the open or save dialog; on success the chosen path is also the
// data's new file name.
std::optional<QString> chooseFile(FileRequest::Mode mode, FileDialogData& data,
                                  const QString& caption = {});
std::optional<FontChoice> chooseFont(const FontRequest& request);

} // namespace platform
