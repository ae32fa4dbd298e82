#pragma once

#include "platform/Messages.h"

namespace platform {

// Shows messages as modal message boxes and input requests as a one-line
// input dialog, parented to the application's active window.
class DialogMessageSink final : public MessageSink {
public:
    Answer show(const Message& message) override;
    std::optional<QString> input(const InputRequest& request) override;
    std::optional<QString> chooseFile(const FileRequest& request) override;
    std::optional<FontChoice> chooseFont(const FontRequest& request) override;
};

} // namespace platform
