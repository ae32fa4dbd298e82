#pragma once

#include "model/WKryds.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;

// " Size box ": a width and a height in cells, each 1 to 100.
class TSizeDialog : public QDialog {
    Q_OBJECT
public:
    TSizeDialog(const QString& width, const QString& height, QWidget* parent = nullptr);

    QLineEdit* widthField() const { return width_; }
    QLineEdit* heightField() const { return height_; }

    // Runs the dialog until both values are valid or the user cancels; a
    // bad value is explained and the dialog shown again with what was typed.
    // acceptedOnce is called each time the dialog ends with OK, valid or not.
    // run is how the dialog is shown (exec; tests answer it themselves).
    static std::optional<WKryds> askSize(WKryds present, const std::function<void()>& acceptedOnce,
                                         const std::function<int(TSizeDialog&)>& run,
                                         QWidget* parent);

    // The leading integer of a field, as the dialog reads it: blanks, an
    // optional sign, digits; no digits is 0.
    static long long readNumber(const QString& text);

private:
    QLineEdit* width_;
    QLineEdit* height_;
};
