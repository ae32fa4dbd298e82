#include "MessageRecorder.h"

namespace platform {

MessageRecorder::MessageRecorder() : previous_(setMessageSink(this)) {}

MessageRecorder::~MessageRecorder() {
    setMessageSink(previous_);
}

Answer MessageRecorder::show(const Message& message) {
    messages_.append(message);
    if (answers_.empty())
        return defaultAnswer(message.buttons);
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<QString> MessageRecorder::input(const InputRequest& request) {
    inputRequests_.append(request);
    if (inputs_.empty())
        return std::nullopt;
    auto text = std::move(inputs_.front());
    inputs_.pop_front();
    return text;
}

std::optional<QString> MessageRecorder::chooseFile(const FileRequest& request) {
    fileRequests_.append(request);
    if (files_.empty())
        return std::nullopt;
    auto path = std::move(files_.front());
    files_.pop_front();
    return path;
}

std::optional<FontChoice> MessageRecorder::chooseFont(const FontRequest& request) {
    fontRequests_.append(request);
    if (fonts_.empty())
        return std::nullopt;
    auto font = std::move(fonts_.front());
    fonts_.pop_front();
    return font;
}

void MessageRecorder::clear() {
    fontRequests_.clear();
    fonts_.clear();
    fileRequests_.clear();
    files_.clear();
    messages_.clear();
    inputRequests_.clear();
    answers_.clear();
    inputs_.clear();
}

} // namespace platform
