#include "ProgramGroup.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace installer {

ProgramGroup::ProgramGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), check_(new QCheckBox(caption, this)) {
    // The box covers the title the style reserves room for, and the frame
    // line runs into it as it would into the title.
    check_->setAutoFillBackground(true);
    check_->setChecked(true);
}

void ProgramGroup::setContentsEnabled(bool enabled) {
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != check_)
            control->setEnabled(enabled);
}

void ProgramGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect title =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const QSize size = check_->sizeHint();
    const int top = qMax(0, title.center().y() - size.height() / 2);
    check_->setGeometry(QRect(QPoint(title.left(), top), size));
    check_->raise();
}

} // namespace installer
