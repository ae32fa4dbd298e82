#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

// The " OK " and " Fortryd " buttons of the small dialogs, wired to accept
// and reject; OK is the default.
inline QDialogButtonBox* okCancelButtons(QDialog* dialog) {
    using namespace Qt::StringLiterals;
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(u" OK "_s, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(u" Fortryd "_s, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
