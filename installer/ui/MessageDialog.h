#pragma once

#include <QDialog>

class QHBoxLayout;
class QPushButton;

namespace installer {

class ReadOnlyText;

// The installer's small dialogs: a text above a centred row of buttons,
// the first of them the default. Closing the dialog from its title bar
// rejects it.
class MessageDialog : public QDialog {
    Q_OBJECT
protected:
    MessageDialog(QWidget* parent, const QString& name, const QString& caption, QSize size);

    ReadOnlyText* text() const { return text_; }
    // Adds a button to the row, named for the tests.
    QPushButton* addButton(const QString& name, const QString& caption);

private:
    ReadOnlyText* text_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};

} // namespace installer
