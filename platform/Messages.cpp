/*
 * Routes every message box, text prompt, file dialog and font dialog to one process-wide sink held
 * in currentSink. When none is set, a ConsoleMessageSink built on first use stands in.
 * setMessageSink swaps the pointer and hands back the old one so that callers can restore it.
 * ConsoleMessageSink prints to standard error and answers as no user would: with the default
 * button, or by cancelling.
 */
#include "Messages.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

ConsoleMessageSink& consoleSink() {
    // A function-local static, so the console sink is built only when something first falls back
    // to it.
    static ConsoleMessageSink sink;
    return sink;
}

// Not owned: it points at a sink kept by the caller of setMessageSink, and null means the console
// sink.
MessageSink* currentSink = nullptr;

MessageSink& sink() {
    return currentSink ? *currentSink : consoleSink();
}

} // namespace

Answer defaultAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Answer::Yes;
    case Buttons::RetryCancel:
        return Answer::Retry;
    case Buttons::AbortRetryIgnore:
        return Answer::Abort;
    }
    // Reached only for a value outside the enumerators, since each enumerator returns above.
    return Answer::Ok;
}

Answer ConsoleMessageSink::show(const Message& message) {
    const QByteArray line = (message.caption + u": "_s + message.text).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    // Flushed so the line appears at once, in order with other output, even if standard error is
    // buffered.
    std::fflush(stderr);
    return defaultAnswer(message.buttons);
}

std::optional<QString> ConsoleMessageSink::input(const InputRequest& request) {
    const QByteArray line = (request.caption + u": "_s + request.prompt).toLocal8Bit();
    std::fprintf(stderr, "%s (no one to answer: cancelled)\n", line.constData());
    std::fflush(stderr);
    return std::nullopt;
}

std::optional<QString> ConsoleMessageSink::chooseFile(const FileRequest& request) {
    const QByteArray line = request.caption.toLocal8Bit();
    std::fprintf(stderr, "%s: no one to choose a file: cancelled\n", line.constData());
    std::fflush(stderr);
    return std::nullopt;
}

std::optional<FontChoice> ConsoleMessageSink::chooseFont(const FontRequest& request) {
    const QByteArray line = request.caption.toLocal8Bit();
    std::fprintf(stderr, "%s: no one to choose a font: cancelled\n", line.constData());
    std::fflush(stderr);
    return std::nullopt;
}

MessageSink* setMessageSink(MessageSink* newSink) {
    MessageSink* previous = currentSink;
    currentSink = newSink;
    return previous;
}

MessageSink* messageSink() {
    return currentSink;
}

Answer showMessage(const QString& text, const QString& caption, Icon icon, Buttons buttons) {
    return sink().show(Message{text, caption, icon, buttons});
}

std::optional<QString> askText(const InputRequest& request) {
    return sink().input(request);
}

std::optional<QString> chooseFile(FileRequest::Mode mode, FileDialogData& data,
                                  const QString& caption) {
    auto path = sink().chooseFile(FileRequest{mode, caption, data});
    // Only a chosen path updates the data; on cancel fileName keeps the name the dialog started
    // with.
    if (path)
        data.fileName = *path;
    return path;
}

std::optional<FontChoice> chooseFont(const FontRequest& request) {
    return sink().chooseFont(request);
}

} // namespace platform
