/*
 * Builds a dialog with two titled boxes of radio buttons, one pair for the right line and one for
 * the bottom line. The flags are read back from which button of each pair is ticked. The
 * constructor ticks "Slet" wherever the line is present, so OK with no changes flips both lines.
 */
#include "Skilledia.h"

#include "OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Puts two radio buttons into a titled box. Sharing the box as parent makes them exclusive, so
// ticking one unticks the other.
QGroupBox* pair(const QString& title, QRadioButton* a, QRadioButton* b) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(a);
    layout->addWidget(b);
    return box;
}

} // namespace

Skilledia::Skilledia(bool hojreKant, bool bundKant, QWidget* parent)
    : QDialog(parent), deleteRight_(new QRadioButton(u"Slet"_s)),
      restoreRight_(new QRadioButton(u"Genindsæt streg til højre"_s)),
      deleteBottom_(new QRadioButton(u"Slet"_s)),
      restoreBottom_(new QRadioButton(u"Genindsæt streg i bunden"_s)) {
    setWindowTitle(u"Slet / indsæt skillefelter"_s);
    // The numbers serve as object names, by which each button can be found.
    deleteRight_->setObjectName(u"212"_s);
    restoreRight_->setObjectName(u"213"_s);
    deleteBottom_->setObjectName(u"216"_s);
    restoreBottom_->setObjectName(u"217"_s);
    (hojreKant ? deleteRight_ : restoreRight_)->setChecked(true);
    (bundKant ? deleteBottom_ : restoreBottom_)->setChecked(true);

    QDialogButtonBox* buttons = okCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pair(u"Stregen til højre"_s, deleteRight_, restoreRight_));
    layout->addWidget(pair(u"Stregen i bunden"_s, deleteBottom_, restoreBottom_));
    layout->addWidget(buttons);
}

// True unless "Slet" is ticked. With the constructor's defaults this returns the opposite of the
// flag passed in.
bool Skilledia::hojreKant() const {
    return !deleteRight_->isChecked();
}

bool Skilledia::bundKant() const {
    return !deleteBottom_->isChecked();
}
