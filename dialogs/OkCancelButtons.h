#pragma once

#include "platform/Messages.h"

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

// "OK", "Cancel" and "Help" with their old ids (1, 2, 9) as object names,
// wired to accept and reject; help is shown with the text given.
inline QDialogButtonBox* okCancelHelpButtons(QDialog* dialog, const QString& helpText,
                                             const QString& helpCaption) {
    using namespace Qt::StringLiterals;
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"1"_s);
    ok->setDefault(true);
    buttons->addButton(u"Cancel"_s, QDialogButtonBox::RejectRole)->setObjectName(u"2"_s);
    QPushButton* help = buttons->addButton(u"Help"_s, QDialogButtonBox::HelpRole);
    help->setObjectName(u"9"_s);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, dialog,
                     [helpText, helpCaption] { platform::showMessage(helpText, helpCaption); });
    return buttons;
}
