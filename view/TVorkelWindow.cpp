#include "TVorkelWindow.h"

#include "model/KtdReader.h"
#include "model/KtdWriter.h"
#include "platform/Messages.h"

#include <QPainter>

using namespace Qt::StringLiterals;

TVorkelWindow::TVorkelWindow(const KrydsDefaults& defaults, std::function<QString()> caption,
                             std::function<void(const QString&)> setCaption, QWidget* parent)
    : QWidget(parent), doc_(defaults), caption_(std::move(caption)),
      setCaption_(std::move(setCaption)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void TVorkelWindow::readFile(const QString& path, const QString& startDirectory) {
    auto context = KtdReader::Context::forCurrentFolder();
    context.startDirectory = startDirectory;
    // "Gem som" offers the file's own name to start with.
    if (KtdReader::Read(doc_, path, context) == KtdReader::Result::Read)
        doc_.fileDialog.fileName = path;
    update();
}

bool TVorkelWindow::writeTo(const QString& path) {
    const bool written = KtdWriter::Write(doc_, path);
    update();
    return written;
}

bool TVorkelWindow::CmFileSave() {
    const QString path = caption_();
    if (doc_.untitled || path.size() < 2)
        return CmFileSaveAs();
    return writeTo(path);
}

bool TVorkelWindow::CmFileSaveAs() {
    if (doc_.untitled)
        doc_.fileDialog.fileName.clear();
    const auto path =
        platform::chooseFile(platform::FileRequest::Mode::Save, doc_.fileDialog, u"Gem som"_s);
    if (!path)
        return false;
    // The window takes the new name only when the crossword is really there.
    if (!writeTo(*path))
        return false;
    setCaption_(*path);
    return true;
}

void TVorkelWindow::CmTranspose() {
    doc_.Transpose();
    update();
}

bool TVorkelWindow::CanClose() {
    if (!doc_.modified)
        return true;
    QString name = caption_();
    if (name.size() < 2)
        name = u"Noname.ktd"_s;
    const auto answer = platform::showMessage(
        u"%1 er ændret siden den sidste blev gemt\nVil du gemme på disk før du forlader "
        u"programmet ?"_s.arg(name),
        u"Gem før afslut ?"_s, platform::Icon::Question, platform::Buttons::YesNoCancel);
    switch (answer) {
    case platform::Answer::Yes:
        // A crossword that did not get saved (dialog cancelled, disk full)
        // keeps its window; closing it would lose the work.
        return CmFileSave();
    case platform::Answer::No:
        return true;
    default:
        return false;
    }
}

void TVorkelWindow::paintEvent(QPaintEvent*) {
    // The crossword itself is drawn by the grid painter; until then a plain page.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}
