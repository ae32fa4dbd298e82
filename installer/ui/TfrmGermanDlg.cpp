/*
 * Builds the German yes/no dialog. Yes sets answer_ to kYes before accepting, and ask resets
 * answer_ to kNo before each exec. Any way of closing other than Yes therefore answers kNo.
 */
#include "TfrmGermanDlg.h"

#include "ReadOnlyText.h"

#include "installer/core/EditionTexts.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace installer {

TfrmGermanDlg::TfrmGermanDlg(QWidget* parent)
    : MessageDialog(parent, u"TfrmGermanDlg"_s, texts().suiteTitle, QSize(400, 200)) {
    connect(addButton(u"btnYes"_s, u"&Ja"_s), &QPushButton::clicked, this, [this] {
        answer_ = kYes;
        accept();
    });
    connect(addButton(u"btnNo"_s, u"&Nein"_s), &QPushButton::clicked, this, &QDialog::reject);
}

int TfrmGermanDlg::ask(const QString& question) {
    answer_ = kNo;
    text()->setPlainText(question);
    exec();
    return answer_;
}

} // namespace installer
