/*
 * Builds a dialog of twelve function-key buttons plus Gem, Hent and Annuller, each of which ends
 * the dialog with its own result code. storeDialog runs it modally and turns that code into one
 * call on the shared setups: a key stores the working copy under that key's index, Gem saves all
 * setups and Hent loads them.
 */
#include "DiaFTast.h"

#include "app/core/FunctionKeySetups.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DiaFTast::DiaFTast(QWidget* parent) : QDialog(parent) {
    setWindowTitle(u"Gem opsæt under Funktionstast"_s);
    auto* keys = new QGroupBox(u"denne opsætning under ?"_s);
    auto* grid = new QGridLayout(keys);
    for (int k = 1; k <= 12; ++k) {
        auto* button = new QPushButton(u"F%1"_s.arg(k));
        button->setObjectName(QString::number(100 + k));
        // F10 belongs to the system's menu key and cannot hold a setup.
        button->setEnabled(k != 10);
        // F1 ends with 11 and F12 with 22, so no key's code meets Cancel, Load or Save.
        connect(button, &QPushButton::clicked, this, [this, k] { done(FirstKey + k - 1); });
        // Six keys to a row: F7, with k - 1 = 6, lands in row 1, column 0.
        grid->addWidget(button, (k - 1) / 6, (k - 1) % 6);
    }
    auto* save = new QPushButton(u"Gem"_s);
    save->setObjectName(u"113"_s);
    auto* load = new QPushButton(u"Hent"_s);
    load->setObjectName(u"114"_s);
    auto* cancel = new QPushButton(u"Annuller"_s);
    cancel->setObjectName(u"2"_s);
    connect(save, &QPushButton::clicked, this, [this] { done(Save); });
    connect(load, &QPushButton::clicked, this, [this] { done(Load); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(Cancel); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(load);
    buttons->addStretch();
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"  Hvilken F-tast vil du gemme"_s));
    layout->addWidget(keys);
    layout->addLayout(buttons);
}

void DiaFTast::storeDialog(FunctionKeySetups& setups, const KPoint& workingCopy, QWidget* parent) {
    DiaFTast dialog(parent);
    const int result = dialog.exec();
    // A key's code minus FirstKey gives its index, e.g. F3's 13 becomes 2. Annuller, Esc and
    // closing the window match no branch and change nothing.
    if (result >= FirstKey && result <= FirstKey + 11)
        setups.store(result - FirstKey, workingCopy);
    else if (result == Save)
        setups.save();
    else if (result == Load)
        setups.load();
}
