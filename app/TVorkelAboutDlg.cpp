/*
 * Builds the about dialog from a TProjectRCVersion record: a flat button showing the about picture
 * sits beside a sunken frame of labels for the title, version, legal notice and special build,
 * with an OK button below. Each label is filled only when the record's getter reports success, so
 * a missing field leaves the label at its starting text. The three text getters read back what the
 * labels show.
 */
#include "TVorkelAboutDlg.h"

#include "app/core/TProjectRCVersion.h"
#include "resources/art/ResourceArt.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// version_ starts with the word Version and keeps it when the product name or number cannot be
// read.
TVorkelAboutDlg::TVorkelAboutDlg(const TProjectRCVersion& record, QWidget* parent)
    : QDialog(parent), version_(new QLabel(u"Version"_s)), notice_(new QLabel),
      specialBuild_(new QLabel) {
    setWindowTitle(u"Om Vorkelen"_s);

    // A flat button without focus shows the picture and never takes the keyboard focus from OK.
    auto* picture = new QPushButton;
    picture->setFlat(true);
    picture->setFocusPolicy(Qt::NoFocus);
    const QPixmap pixmap = ResourceArt::aboutPicture();
    picture->setIcon(pixmap);
    picture->setIconSize(pixmap.size());

    auto* title = new QLabel(u"Kryds Tegneprogram"_s);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);
    notice_->setWordWrap(true);
    specialBuild_->setAlignment(Qt::AlignRight);

    QString name, number;
    // Both the name and the number must be found; the result of the build-date getter is not
    // checked, and the date is appended as it stands.
    if (record.GetProductName(name) && record.GetProductVersion(number)) {
        QString date;
        record.GetBuildDate(date);
        version_->setText(name + u" Version "_s + number + u" \n"_s + date);
    }
    QString legal;
    if (record.GetCopyright(legal))
        notice_->setText(u"Programmet er beskyttet af loven om ophavsret.\n"_s + legal);
    QString build;
    if (record.GetSpecialBuild(build))
        specialBuild_->setText(build);

    auto* shaded = new QFrame;
    shaded->setFrameShape(QFrame::StyledPanel);
    shaded->setFrameShadow(QFrame::Sunken);
    auto* texts = new QVBoxLayout(shaded);
    texts->addWidget(title);
    texts->addWidget(version_);
    texts->addWidget(notice_);
    texts->addWidget(specialBuild_);

    auto* top = new QHBoxLayout;
    // The picture keeps its own size at the top, and the frame gets stretch 1, so any extra width
    // goes to the texts.
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(shaded, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // The minimum width keeps the word-wrapped notice from being squeezed into a narrow column.
    setMinimumWidth(420);
}

QString TVorkelAboutDlg::versionText() const {
    return version_->text();
}

QString TVorkelAboutDlg::noticeText() const {
    return notice_->text();
}

QString TVorkelAboutDlg::specialBuildText() const {
    return specialBuild_->text();
}
