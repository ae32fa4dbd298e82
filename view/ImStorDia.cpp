/*
 * Dialog that edits a picture's width, height and offsets in cells. Each value is shown with two
 * decimals in a field of at most seven characters. OK parses the fields and refuses a width or
 * height below 0.01; only when both pass are all four values stored in geometry_. The third button
 * ends the dialog with kChangePicture instead of Accepted.
 */
#include "ImStorDia.h"

#include "platform/Messages.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The first seven characters, read as a decimal number; no number is 0.
float readField(const QLineEdit* edit) {
    // Only the first seven characters count, and a comma is read as a decimal point, so " 1,5x"
    // becomes "1.5x" before the scan.
    const QString text = edit->text().left(7).trimmed().replace(u',', u'.');
    qsizetype end = 0;
    // The scan keeps the leading run of digits and dots, plus a minus in first place, so "1.5x"
    // gives "1.5"; toFloat yields 0 for an empty run or one it cannot parse, such as "1.2.3".
    while (end < text.size() &&
           (text[end].isDigit() || text[end] == u'.' || (end == 0 && (text[end] == u'-'))))
        ++end;
    return text.left(end).toFloat();
}

QLineEdit* numberField(float value) {
    // %5.2f gives at least five characters; for 10000 or more the text is longer than seven, and
    // setMaxLength cuts it, so 12345.00 shows as "12345.0".
    auto* edit = new QLineEdit(QString::asprintf("%5.2f", double(value)));
    edit->setMaxLength(7);
    return edit;
}

} // namespace

ImStorDia::ImStorDia(const Geometry& geometry, QWidget* parent)
    : QDialog(parent), geometry_(geometry), width_(numberField(geometry.width)),
      height_(numberField(geometry.height)), down_(numberField(geometry.down)),
      right_(numberField(geometry.right)) {
    setWindowTitle(u" Størrelse og placering af image "_s);
    auto* form = new QFormLayout;
    form->addRow(u"Relativ størrelse vandret"_s, width_);
    form->addRow(u"Relativ størrelse lodret"_s, height_);
    form->addRow(u"Relativ nedrykning"_s, down_);
    form->addRow(u"Relativt ryk til højre"_s, right_);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(u" OK "_s, QDialogButtonBox::AcceptRole);
    buttons->addButton(u"Fortryd"_s, QDialogButtonBox::RejectRole);
    QPushButton* change = buttons->addButton(u"Skift Image"_s, QDialogButtonBox::ActionRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &ImStorDia::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // done() ends exec with this code without going through accept, so the fields are not read and
    // geometry_ stays as given.
    connect(change, &QPushButton::clicked, this, [this] { done(kChangePicture); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QLineEdit* ImStorDia::field(int id) const {
    switch (id) {
    // The numeric ids select the four fields; any other id gives null.
    case 102:
        return width_;
    case 103:
        return height_;
    case 104:
        return down_;
    case 106:
        return right_;
    default:
        return nullptr;
    }
}

void ImStorDia::accept() {
    // Reads into a copy and writes geometry_ back only at the end, so a refused width or height
    // leaves it unchanged.
    Geometry read = geometry_;
    read.width = readField(width_);
    if (read.width < 0.01f) {
        platform::showMessage(u"Image skal mindst være 0.01 bredt"_s, u"Bredde-fejl"_s);
        return;
    }
    read.height = readField(height_);
    if (read.height < 0.01f) {
        platform::showMessage(u"Image skal mindst være 0.01 højt"_s, u"Højde-fejl"_s);
        return;
    }
    read.down = readField(down_);
    read.right = readField(right_);
    geometry_ = read;
    QDialog::accept();
}
