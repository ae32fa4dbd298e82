#pragma once

#include <QFrame>

namespace installer {

// The picture strip on the left of every page: a corner of an arrow-word
// crossword, tilted, on a deep blue ground. Drawn rather than loaded so
// that it fills the strip sharply at any height.
class WizardPicture : public QFrame {
    Q_OBJECT
public:
    explicit WizardPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace installer
