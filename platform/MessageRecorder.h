#pragma once

#include "Messages.h"

#include <QList>
#include <deque>

namespace platform {

// A sink for tests: keeps every message and input request, answers from a
// script and falls back to the default answer when the script runs dry.
// Installs itself for its lifetime.
class MessageRecorder final : public MessageSink {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    Answer show(const Message& message) override;
    std::optional<QString> input(const InputRequest& request) override;
    std::optional<QString> chooseFile(const FileRequest& request) override;
    std::optional<FontChoice> chooseFont(const FontRequest& request) override;

    void scriptFile(std::optional<QString> path) { files_.push_back(std::move(path)); }
    void scriptFont(std::optional<FontChoice> font) { fonts_.push_back(std::move(font)); }
    void scriptAnswer(Answer answer) { answers_.push_back(answer); }
    void scriptInput(std::optional<QString> text) { inputs_.push_back(std::move(text)); }

    const QList<Message>& messages() const { return messages_; }
    const QList<InputRequest>& inputRequests() const { return inputRequests_; }
    const QList<FileRequest>& fileRequests() const { return fileRequests_; }
    const QList<FontRequest>& fontRequests() const { return fontRequests_; }
    void clear();

private:
    MessageSink* previous_ = nullptr;
    QList<Message> messages_;
    QList<InputRequest> inputRequests_;
    std::deque<Answer> answers_;
    std::deque<std::optional<QString>> inputs_;
    QList<FileRequest> fileRequests_;
    std::deque<std::optional<QString>> files_;
    QList<FontRequest> fontRequests_;
    std::deque<std::optional<FontChoice>> fonts_;
};

} // namespace platform
