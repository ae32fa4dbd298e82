#pragma once

#include <QDialog>

class QRadioButton;

// "Slet / indsæt skillefelter": deletes or restores the grid line on the
// right and at the bottom of a cell. It opens offering to reverse each
// line's present state.
class Skilledia : public QDialog {
    Q_OBJECT
public:
    Skilledia(bool hojreKant, bool bundKant, QWidget* parent = nullptr);

    // The edge flags as chosen: a line is drawn unless "Slet" is ticked.
    bool hojreKant() const;
    bool bundKant() const;

private:
    QRadioButton* deleteRight_;
    QRadioButton* restoreRight_;
    QRadioButton* deleteBottom_;
    QRadioButton* restoreBottom_;
};
