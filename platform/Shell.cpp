/*
 * Keeps one process-wide document opener and sends each openDocument call through it; with none
 * installed, the URL is only printed and the call returns false.
 */
#include "Shell.h"

#include <cstdio>

namespace platform {
namespace {

// A function-local static, so the opener exists at its first use.
DocumentOpener& installed() {
    static DocumentOpener opener;
    return opener;
}

} // namespace

DocumentOpener setDocumentOpener(DocumentOpener opener) {
    DocumentOpener previous = std::move(installed());
    installed() = std::move(opener);
    return previous;
}

bool openDocument(const QUrl& url) {
    if (installed())
        return installed()(url);
    std::fprintf(stderr, "open: %s\n", url.toString().toLocal8Bit().constData());
    return false;
}

} // namespace platform
