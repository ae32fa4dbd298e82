/*
 * Builds the modal Cancel confirmation. Resume rejects and Exit accepts, so exec returns the
 * values of TfrmExit's Result enum.
 */
#include "TfrmExit.h"

#include "ReadOnlyText.h"

#include "installer/core/EditionTexts.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace installer {

TfrmExit::TfrmExit(QWidget* parent)
    : MessageDialog(parent, u"TfrmExit"_s, texts().exitCaption, QSize(420, 230)) {
    setModal(true);
    const EditionTexts& t = texts();
    text()->setPlainText(t.exitText);
    connect(addButton(u"btnResume"_s, t.resume), &QPushButton::clicked, this, &QDialog::reject);
    connect(addButton(u"btnExit"_s, t.exit), &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace installer
