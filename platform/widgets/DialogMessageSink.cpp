/*
 * Shows the program's message boxes, text prompts, font choices and file choices as modal Qt
 * dialogs parented to the active window, and turns what the user picked back into the program's
 * Answer, FontChoice and path types. Each method builds its dialog on the stack, blocks in exec()
 * until it closes, then reads the result; a dialog that is not accepted yields an empty optional.
 * Message boxes use helpers that translate Icon and Buttons to Qt's values and back.
 */
#include "DialogMessageSink.h"

#include "platform/Win1252.h"
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

QMessageBox::Icon toQtIcon(Icon icon) {
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

// The first button of each set is the default, so Enter answers Ok, Yes, Retry or Abort; a value
// outside the named cases falls back to a lone Ok.
ButtonSet toQtButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {QMessageBox::Ok, QMessageBox::Ok};
    case Buttons::OkCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok};
    case Buttons::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    case Buttons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes};
    case Buttons::RetryCancel:
        return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry};
    case Buttons::AbortRetryIgnore:
        return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Abort};
    }
    return {QMessageBox::Ok, QMessageBox::Ok};
}

// Takes the int that exec() returns, the StandardButton pressed; the Buttons set only decides the
// answer for codes not listed.
Answer fromQt(int button, Buttons buttons) {
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Abort:
        return Answer::Abort;
    case QMessageBox::Ignore:
        return Answer::Ignore;
    default:
        // Closed with Esc or the window's close box: the escape answer.
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

// The program speaks Danish, its standard buttons too.
void setDanishButtonTexts(QMessageBox& box) {
    const struct {
        QMessageBox::StandardButton button;
        const char16_t* text;
    } texts[] = {
        {QMessageBox::Cancel, u"Annuller"}, {QMessageBox::Yes, u"&Ja"},
        {QMessageBox::No, u"&Nej"},         {QMessageBox::Retry, u"&Prøv igen"},
        {QMessageBox::Abort, u"&Afbryd"},   {QMessageBox::Ignore, u"&Ignorer"},
    };
    // button() gives null for a standard button the box does not hold, so only the buttons of the
    // chosen set are relabelled, and Ok keeps Qt's own text.
    for (const auto& t : texts) {
        if (QAbstractButton* b = box.button(t.button))
            b->setText(QString::fromUtf16(t.text));
    }
}

} // namespace

Answer DialogMessageSink::show(const Message& message) {
    const ButtonSet set = toQtButtons(message.buttons);
    QMessageBox box(toQtIcon(message.icon), message.caption, message.text, set.buttons,
                    QApplication::activeWindow());
    box.setDefaultButton(set.defaultButton);
    setDanishButtonTexts(box);
    return fromQt(box.exec(), message.buttons);
}

std::optional<QString> DialogMessageSink::input(const InputRequest& request) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.caption);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.initialText);
    dialog.setOkButtonText(u"OK"_s);
    dialog.setCancelButtonText(u"Annuller"_s);
    // Zero or a negative maxLength leaves the length unlimited; the limit is set on the dialog's
    // line edit only when one is found.
    if (request.maxLength > 0) {
        if (auto* edit = dialog.findChild<QLineEdit*>())
            edit->setMaxLength(request.maxLength);
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

// The font dialog with a colour button beside it, since the colour belongs
// to the choice as it did in the system's own font dialog.
std::optional<FontChoice> DialogMessageSink::chooseFont(const FontRequest& request) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.caption);
    // The font dialog is embedded as a child widget without its own buttons, so the outer dialog's
    // OK and Cancel decide the outcome.
    auto* fonts = new QFontDialog(&dialog);
    fonts->setOptions(QFontDialog::NoButtons);
    const LogFont& initial = request.initial.font;
    QFont font(fromWin1252(initial.faceName()));
    // The sign of lfHeight is dropped and the size kept at least 1 pixel, so a height of -16 or 16
    // both show as 16 pixels.
    font.setPixelSize(std::max(1, std::abs(initial.lfHeight)));
    // A weight of 0 shows as 400; any other is clamped into 100..900.
    font.setWeight(
        QFont::Weight(initial.lfWeight ? std::clamp(int(initial.lfWeight), 100, 900) : 400));
    font.setItalic(initial.lfItalic);
    font.setUnderline(initial.lfUnderline);
    font.setStrikeOut(initial.lfStrikeOut);
    fonts->setCurrentFont(font);

    QColor colour = QColor::fromRgb(request.initial.colour);
    auto* colourButton = new QPushButton(u"&Farve..."_s);
    auto showColour = [colourButton, &colour] {
        QPixmap swatch(16, 16);
        swatch.fill(colour);
        colourButton->setIcon(swatch);
    };
    showColour();
    // A cancelled colour dialog gives an invalid colour, which leaves the captured choice
    // unchanged.
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        const QColor chosen = QColorDialog::getColor(colour, &dialog, u"Farve"_s);
        if (chosen.isValid()) {
            colour = chosen;
            showColour();
        }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"Annuller"_s);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(colourButton);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(bottom);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    const QFont chosen = fonts->currentFont();
    // Starting from the initial choice keeps every field this dialog does not set.
    FontChoice result = request.initial;
    result.font.setFaceName(toWin1252(chosen.family()));
    // A character height, as the system's dialog gave it.
    const int pixels = chosen.pixelSize() > 0
                           ? chosen.pixelSize()
                           : qRound(chosen.pointSizeF() * dialog.logicalDpiY() / 72.0);
    // A font with only a point size is converted with the dialog's vertical DPI, e.g. 12 points at
    // 96 DPI gives 16 pixels and lfHeight -16; the negative sign marks a character height.
    result.font.lfHeight = -std::max(pixels, 1);
    result.font.lfWeight = chosen.weight();
    result.font.lfItalic = chosen.italic();
    result.font.lfUnderline = chosen.underline();
    result.font.lfStrikeOut = chosen.strikeOut();
    // rgb() holds alpha in its top byte; the mask keeps only the 24 colour bits.
    result.colour = colour.rgb() & 0xFFFFFF;
    return result;
}

} // namespace platform

namespace platform {

std::optional<QString> DialogMessageSink::chooseFile(const FileRequest& request) {
    const bool save = request.mode == FileRequest::Mode::Save;
    QFileDialog dialog(QApplication::activeWindow(), request.caption);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet; opening accepts only an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.data.qtNameFilters());
    dialog.setDefaultSuffix(request.data.defaultExtension.toLower());
    // Qt asks before overwriting unless told not to, so the prompt is switched off when the
    // request lacks OverwritePrompt.
    if (!(request.data.options & FileDialogData::OverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.data.fileName.isEmpty())
        dialog.selectFile(request.data.fileName);
    // Both file modes allow one file, so the first selected entry is the answer.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace platform
