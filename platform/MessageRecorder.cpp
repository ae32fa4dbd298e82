/*
 * Records each request a test triggers and answers it from per-kind first-in, first-out scripts
 * filled by the script* calls. The constructor installs the recorder as the message sink, and the
 * destructor puts back whichever sink was installed before. Nested recorders therefore restore
 * correctly only when destroyed in reverse order of creation.
 */
#include "MessageRecorder.h"

namespace platform {
namespace {

// The next scripted answer, or the fallback when the script has run dry.
template <typename T> T takeNext(std::deque<T>& script, T fallback) {
    if (script.empty())
        return fallback;
    // Entries are taken from the front, so answers are used in the order they were scripted.
    T next = script.front();
    script.pop_front();
    return next;
}

} // namespace

MessageRecorder::MessageRecorder() : previous_(setMessageSink(this)) {}

MessageRecorder::~MessageRecorder() {
    setMessageSink(previous_);
}

Answer MessageRecorder::show(const Message& message) {
    messages_.append(message);
    // Without a scripted answer the first button is taken, for example Answer::Yes for YesNo.
    return takeNext(answers_, defaultAnswer(message.buttons));
}

std::optional<QString> MessageRecorder::input(const InputRequest& request) {
    inputRequests_.append(request);
    return takeNext<std::optional<QString>>(inputs_, std::nullopt);
}

std::optional<QString> MessageRecorder::chooseFile(const FileRequest& request) {
    fileRequests_.append(request);
    return takeNext<std::optional<QString>>(files_, std::nullopt);
}

std::optional<FontChoice> MessageRecorder::chooseFont(const FontRequest& request) {
    fontRequests_.append(request);
    return takeNext<std::optional<FontChoice>>(fonts_, std::nullopt);
}

// Unused scripted answers go along with the records, so leftovers from one step cannot answer
// requests in the next.
void MessageRecorder::clear() {
    messages_.clear();
    inputRequests_.clear();
    fileRequests_.clear();
    fontRequests_.clear();
    answers_.clear();
    inputs_.clear();
    files_.clear();
    fonts_.clear();
}

} // namespace platform
