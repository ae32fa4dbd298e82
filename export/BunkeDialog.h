#pragma once

#include "SeriesExport.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

// "Bunke-udskrift": the series' source pattern, number range and output
// (printer or picture files with their own pattern). It starts from the
// record and writes back into it only on OK, so a cancelled dialog keeps the
// last entries. Controls carry their old dialog ids as object names.
class BunkeDialog : public QDialog {
    Q_OBJECT
public:
    BunkeDialog(SeriesExport::BunkTrans& trans, QWidget* parent = nullptr);

    QWidget* control(int id) const;
    void accept() override;

private:
    SeriesExport::BunkTrans& trans_;
    QLineEdit* source_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* images_;
    QRadioButton* printer_;
    QRadioButton* imageFiles_;
};
