/*
 * Asks for the crossword's width and height in cells. askSize builds a fresh TSizeDialog for each
 * round, filled with the text typed in the last round, and shows it through the caller's run
 * function. When the dialog ends with OK, askSize reads both fields with readNumber. A value
 * outside 1 to KrydsDokument::kMaxSide brings a message and another round, and Cancel ends the
 * loop with no size.
 */
#include "TSizeDialog.h"

#include "model/KrydsDokument.h"
#include "platform/Messages.h"

#include "OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSizeDialog::TSizeDialog(const QString& width, const QString& height, QWidget* parent)
    : QDialog(parent), width_(new QLineEdit(width)), height_(new QLineEdit(height)) {
    setWindowTitle(u" Size box "_s);
    height_->setObjectName(u"107"_s);
    width_->setObjectName(u"108"_s);
    height_->setMaxLength(9);
    width_->setMaxLength(9);
    auto* form = new QFormLayout;
    form->addRow(u"Højde:"_s, height_);
    form->addRow(u"Bredde:"_s, width_);
    QDialogButtonBox* buttons = okCancelButtons(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"  Angiv Bredde og Højde på Kryds:"_s));
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Reads the leading integer after trimming blanks. Digits stop being added once the value reaches
// 1,000,000,000, so a long field cannot overflow: "12345678901" reads as 1234567890, which askSize
// then refuses as too large. "12cm" gives 12, "-3" gives -3, and "" or "+" give 0.
long long TSizeDialog::readNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    long long value = 0;
    for (; i < t.size() && t[i].isDigit() && value < 1'000'000'000; ++i)
        value = value * 10 + t[i].digitValue();
    return negative ? -value : value;
}

std::optional<WKryds> TSizeDialog::askSize(WKryds present,
                                           const std::function<void()>& acceptedOnce,
                                           const std::function<int(TSizeDialog&)>& run,
                                           QWidget* parent) {
    QString width = QString::number(present.Bredde);
    QString height = QString::number(present.Hojde);
    auto wrong = [](const QString& what) {
        platform::showMessage(u"Værdien for %1 skal være mellem %2 og %3"_s.arg(what).arg(1).arg(
                                  KrydsDokument::kMaxSide),
                              u"Indtastet forkert værdi"_s, platform::Icon::Stop);
    };
    for (;;) {
        TSizeDialog dialog(width, height, parent);
        if (run(dialog) != QDialog::Accepted)
            return std::nullopt;
        // Called before the values are checked, so an OK with a bad value counts too.
        if (acceptedOnce)
            acceptedOnce();
        width = dialog.widthField()->text();
        height = dialog.heightField()->text();
        const long long w = readNumber(width);
        // The width is checked first; when it is wrong, the height is not looked at in that round.
        if (w < 1 || w > KrydsDokument::kMaxSide) {
            wrong(u"Bredden"_s);
            continue;
        }
        const long long h = readNumber(height);
        if (h < 1 || h > KrydsDokument::kMaxSide) {
            wrong(u"højden"_s);
            continue;
        }
        return WKryds(int(w), int(h));
    }
}
