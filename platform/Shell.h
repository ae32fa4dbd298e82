#pragma once

#include <QUrl>
#include <functional>

// Opening documents with the desktop: the help pages in the user's browser.
// The program installs the desktop's opener; tests install a recorder.
namespace platform {

using DocumentOpener = std::function<bool(const QUrl&)>;

// Returns the opener that was installed before; an empty one restores the
// default, which only reports the document on standard error.
DocumentOpener setDocumentOpener(DocumentOpener opener);
bool openDocument(const QUrl& url);

} // namespace platform
