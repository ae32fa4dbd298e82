#pragma once

#include "TfrmMain.h"

class QPlainTextEdit;

namespace installer {

// "Færdiggør Installation": the choices once more before the copying
// starts.
class TfrmStartCopying : public TfrmMain {
    Q_OBJECT
public:
    explicit TfrmStartCopying(WizardFlow& flow, QWidget* parent = nullptr);

    // The eight lines the page shows: setup type, folder and program group,
    // each under its heading.
    QStringList summaryLines() const;

    void next() override;
    void back() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* memo2_ = nullptr;
};

} // namespace installer
