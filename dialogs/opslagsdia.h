#pragma once

#include "wordbase/WordCheck.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

// "Se løsningsord i denne kryds - og slet dem du ikke vil se mere": the
// crossword's solution words, ten to a page, each with its synonym count, a
// button that opens it in the word-base editor, and ticks for the two
// delete lists. The ticks live in the word list, which outlasts the page.
// Controls carry their old dialog ids as object names.
class opslagsdia : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 10;

    // openWord opens the word-base editor on a word; editNames the names
    // dialog of the delete lists.
    opslagsdia(std::vector<WordCheck::WordEntry>& words,
               std::function<void(const QByteArray&)> openWord, std::function<void()> editNames,
               QWidget* parent = nullptr);

    QWidget* control(int id) const;
    int firstShown() const { return first_; }
    // Keeps the ticks on show in their words, then closes with OK.
    void accept() override;

    static QString helpText();

private:
    struct Row {
        QPushButton* word;
        QLabel* synonyms;
        QCheckBox* delete1;
        QCheckBox* delete2;
        QLabel* position;
        QCheckBox* hidden;
    };
    void fillPage();
    void keepTicks();
    void scrolledTo(int position);

    std::vector<WordCheck::WordEntry>& words_;
    std::function<void(const QByteArray&)> openWord_;
    std::array<Row, kRows> rows_;
    QScrollBar* scroll_;
    QLabel* status_;
    int first_ = 0;
};
