#pragma once

#include "MessageDialog.h"

namespace installer {

// A yes/no question in German, whatever the edition: "Ja" answers 6,
// "Nein", Escape or closing the dialog 7 (the Windows answer numbers).
class TfrmGermanDlg : public MessageDialog {
    Q_OBJECT
public:
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;

    explicit TfrmGermanDlg(QWidget* parent = nullptr);

    // Asks, modally, and answers kYes or kNo.
    int ask(const QString& question);
    int answer() const { return answer_; }

private:
    int answer_ = kNo;
};

} // namespace installer
