/*
 * Builds a fixed-size dialog with a read-only text over a button row. Subclasses add buttons
 * through addButton, which puts each between two stretches so that the row stays centred.
 */
#include "MessageDialog.h"

#include "ReadOnlyText.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace installer {

MessageDialog::MessageDialog(QWidget* parent, const QString& name, const QString& caption,
                             QSize size)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(size);

    text_ = new ReadOnlyText;
    text_->setObjectName(u"Memo1"_s);
    buttons_ = new QHBoxLayout;
    // Two stretches with nothing between them: the row counts 2 items until the first button
    // arrives.
    buttons_->addStretch(1);
    buttons_->addStretch(1);
    auto* root = new QVBoxLayout(this);
    root->addWidget(text_, 1);
    root->addLayout(buttons_);
}

QPushButton* MessageDialog::addButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    // Only the first button added becomes default and auto-default.
    const bool first = buttons_->count() == 2;
    button->setDefault(first);
    button->setAutoDefault(first);
    // Between the two stretches, after the buttons already there.
    buttons_->insertWidget(buttons_->count() - 1, button);
    return button;
}

} // namespace installer
