/*
 * Shows a needed and an available disk space figure in a two-column grid. The captions come from
 * the edition's texts and the values from the DiskSpace formatters; the values stay blank until
 * set.
 */
#include "SpaceLabels.h"

#include "installer/core/DiskSpace.h"
#include "installer/core/EditionTexts.h"

#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// Pixels between the wider caption and the values.
constexpr int kValueGap = 5;

} // namespace

SpaceLabels::SpaceLabels(QWidget* parent) : QWidget(parent) {
    const EditionTexts& t = texts();
    needed_ = new QLabel;
    needed_->setObjectName(u"lbSpaceNeeded"_s);
    available_ = new QLabel;
    available_->setObjectName(u"lbSpaceAvailable"_s);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kValueGap);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(t.neededLabel), 0, 0);
    grid->addWidget(needed_, 0, 1);
    grid->addWidget(new QLabel(t.totalLabel), 1, 0);
    grid->addWidget(available_, 1, 1);
    // The value column takes the spare width, so the captions keep their natural size.
    grid->setColumnStretch(1, 1);
}

void SpaceLabels::setNeeded(double megabytes) {
    needed_->setText(neededSpaceText(megabytes));
}

void SpaceLabels::setAvailable(double megabytes) {
    // Unlike the needed figure, the free figure is formatted with the edition's plenty text as
    // well.
    available_->setText(freeSpaceText(megabytes, texts().plenty));
}

} // namespace installer
