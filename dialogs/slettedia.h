#pragma once

#include "wordbase/WordCheck.h"

#include <QDialog>

class QLineEdit;

// "Angiv navn på filer til opsamling af ord til sletning": the file names of
// the two delete lists, typed or picked with "Gennemse". OK takes both
// names (when they fit), Cancel neither. Controls carry their old dialog ids
// as object names.
class slettedia : public QDialog {
    Q_OBJECT
public:
    // startDirectory is where "Gennemse" starts for a name without folder.
    slettedia(WordCheck::DeleteLists& lists, const QString& startDirectory,
              QWidget* parent = nullptr);

    QWidget* control(int id) const;
    // Refuses a name longer than a delete list's name holds, with a message.
    void accept() override;

private:
    void browse(QLineEdit* edit);

    WordCheck::DeleteLists& lists_;
    QString startDirectory_;
    QLineEdit* first_;
    QLineEdit* second_;
};
