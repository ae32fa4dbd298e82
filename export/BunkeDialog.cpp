/*
 * Edits the record for printing a series: the source file pattern, the number range, the output
 * choice and the picture file pattern. The constructor copies the record's values into the
 * controls, and accept copies them back before closing; Cancel writes nothing to the record. Every
 * control is named by its dialog id, which control looks up.
 */
#include "BunkeDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A line edit limited to maxLength characters, starting with at most that much of text, with its
// id as object name.
QLineEdit* field(const QString& text, int maxLength, int id) {
    auto* edit = new QLineEdit(text.left(maxLength));
    edit->setMaxLength(maxLength);
    edit->setObjectName(QString::number(id));
    return edit;
}

} // namespace

BunkeDialog::BunkeDialog(SeriesExport::BunkTrans& trans, QWidget* parent)
    : QDialog(parent), trans_(trans),
      source_(field(trans.sourcePattern, SeriesExport::BunkTrans::kPatternLength, 101)),
      from_(field(trans.from, SeriesExport::BunkTrans::kNumberLength, 102)),
      to_(field(trans.to, SeriesExport::BunkTrans::kNumberLength, 103)),
      images_(field(trans.imagePattern, SeriesExport::BunkTrans::kPatternLength, 106)),
      printer_(new QRadioButton(u"Output til &Printer"_s)),
      imageFiles_(new QRadioButton(u"Output til &IMG-fil"_s)) {
    setWindowTitle(u"Bunke-udskrift"_s);
    // The two radio buttons share a parent and so exclude each other; the record's printer flag
    // picks which one starts checked.
    printer_->setObjectName(u"104"_s);
    imageFiles_->setObjectName(u"105"_s);
    (trans.printer ? printer_ : imageFiles_)->setChecked(true);
    source_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    source_->setPlaceholderText(u"f.eks. /home/krydser/uge+++.ktd"_s);
    images_->setPlaceholderText(u"f.eks. /home/tiff/uge+++.tif"_s);

    auto* range = new QHBoxLayout;
    from_->setMaximumWidth(fontMetrics().averageCharWidth() * 8);
    to_->setMaximumWidth(fontMetrics().averageCharWidth() * 8);
    range->addWidget(new QLabel(u"Fra Nr."_s));
    range->addWidget(from_);
    range->addSpacing(16);
    range->addWidget(new QLabel(u"Til Nr."_s));
    range->addWidget(to_);
    range->addStretch();

    auto* imageGroup = new QGroupBox(u"Path til IMG-filer (regler som for øverste Path)"_s);
    auto* imageLayout = new QVBoxLayout(imageGroup);
    imageLayout->addWidget(images_);

    auto* output = new QHBoxLayout;
    output->addWidget(printer_);
    output->addWidget(imageFiles_);
    output->addStretch();

    auto* buttons = new QDialogButtonBox;
    // OK is the default button, so Enter in a field accepts the dialog.
    buttons->addButton(u" OK "_s, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(u" Fortryd "_s, QDialogButtonBox::RejectRole);
    // The help button is there, as it always was, but there is no page for it.
    buttons->addButton(QDialogButtonBox::Help)->hide();
    // accepted goes to this class's accept, which stores the fields; rejected goes straight to
    // QDialog::reject and stores nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, &BunkeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* note = new QLabel(u"Plusserne (+) markerer de steder i filnavnene, "
                            u"hvor nummeret skal stå."_s);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Path til udskrift:"_s));
    layout->addWidget(source_);
    layout->addWidget(note);
    layout->addWidget(new QLabel(u"Angiv rigtig position for plusserne BAGFRA"_s));
    layout->addLayout(range);
    layout->addLayout(output);
    layout->addWidget(new QLabel(u"Husk at opsætte printer til høj prioritet"_s));
    layout->addWidget(imageGroup);
    layout->addWidget(buttons);
}

QWidget* BunkeDialog::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

// The numbers are stored as typed; nothing here checks that they are numbers.
void BunkeDialog::accept() {
    trans_.sourcePattern = source_->text();
    trans_.from = from_->text();
    trans_.to = to_->text();
    trans_.imagePattern = images_->text();
    // Only the printer button is read: when it is off, the output is picture files.
    trans_.printer = printer_->isChecked();
    QDialog::accept();
}
