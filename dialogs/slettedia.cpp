/*
 * Lets the user name the two files that collect words for deletion. Each name has a line edit and
 * a "Gennemse" button, which opens a file chooser starting from the typed name. The lists record
 * is held by reference and written only by accept, after both names pass the length check. Cancel
 * leaves the record as it was.
 */
#include "slettedia.h"

#include "OkCancelButtons.h"
#include "platform/Messages.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The edits take more than a name holds, so that a long name is refused
// with a message rather than cut without one.
constexpr int kEditLength = 511;

// A line edit holding name, taking up to kEditLength characters, with its dialog id as object
// name.
QLineEdit* nameEdit(const QString& name, int id) {
    auto* edit = new QLineEdit(name);
    edit->setMaxLength(kEditLength);
    edit->setObjectName(QString::number(id));
    return edit;
}

} // namespace

slettedia::slettedia(WordCheck::DeleteLists& lists, const QString& startDirectory, QWidget* parent)
    : QDialog(parent), lists_(lists), startDirectory_(startDirectory),
      first_(nameEdit(lists.first, 105)), second_(nameEdit(lists.second, 102)) {
    setWindowTitle(u"Angiv navn på filer til opsamling af ord til sletning"_s);
    // Only the first edit is widened; the second shares its grid column and so gets the same
    // width.
    first_->setMinimumWidth(fontMetrics().averageCharWidth() * 50);

    auto* grid = new QGridLayout;
    auto addList = [this, grid](int row, const QString& text, int labelId, QLineEdit* edit,
                                int buttonId) {
        auto* label = new QLabel(text);
        label->setObjectName(QString::number(labelId));
        label->setBuddy(edit);
        auto* browseButton = new QPushButton(u"Gennemse"_s);
        browseButton->setObjectName(QString::number(buttonId));
        // With autoDefault off, the button does not become the default when it has the focus, so
        // Enter does not open the file chooser.
        browseButton->setAutoDefault(false);
        connect(browseButton, &QPushButton::clicked, this, [this, edit] { browse(edit); });
        // The label spans both columns above its edit and button.
        grid->addWidget(label, row, 0, 1, 2);
        grid->addWidget(edit, row + 1, 0);
        grid->addWidget(browseButton, row + 1, 1);
    };
    addList(0, u"Slette liste et - slet1"_s, 101, first_, 103);
    addList(2, u"Slette liste to - slet2"_s, 104, second_, 106);
    // Row 2 holds the second label; its minimum height leaves a gap between the two lists.
    grid->setRowMinimumHeight(2, 28);

    QDialogButtonBox* buttons = okCancelHelpButtons(
        this,
        u"Når du sætter flueben ud for et ord i \"Tjek ord i kryds\", bliver ordet "
        u"skrevet i en af to filer, når du trykker OK:\n"
        u"slet1 - ord du slet ikke vil se igen,\n"
        u"slet2 - ord du synes er lidt dumme eller svære.\n"
        u"Hvert ord kommer på sin egen linje sidst i filen, som oprettes hvis den ikke "
        u"findes. Et navn uden mappe gemmes i den mappe programmet arbejder i.\n"
        u"Med filerne kan du bagefter fjerne ordene fra den ordliste Byggeren bruger."_s,
        u"Hjælp til filnavne"_s);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

QWidget* slettedia::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void slettedia::browse(QLineEdit* edit) {
    platform::FileDialogData request;
    request.filter = u"Tekst (*.txt)|*.txt|All Files (*.*)|*.*|"_s;
    request.defaultExtension = u"txt"_s;
    request.options =
        platform::FileDialogData::OverwritePrompt | platform::FileDialogData::HideReadOnly;
    // A name without folder is looked for where the program started.
    request.fileName = QDir(startDirectory_).filePath(edit->text());
    // An absolute name passes through filePath unchanged, and a cancelled chooser leaves the edit
    // as it was.
    if (const auto path = platform::chooseFile(platform::FileRequest::Mode::Open, request,
                                               u"Vælg fil til sletteord"_s))
        edit->setText(QDir::toNativeSeparators(*path));
}

// Both names are checked before either is stored, so a refusal changes nothing in the record. The
// first edit that is too long, checking the first list before the second, gets the focus, and the
// dialog stays open. Length is counted in the edit's characters.
void slettedia::accept() {
    for (QLineEdit* edit : {first_, second_}) {
        if (edit->text().size() > WordCheck::DeleteLists::kMaxName) {
            platform::showMessage(u"Et filnavn må højst være %1 tegn langt; dette er %2 tegn."_s
                                      .arg(WordCheck::DeleteLists::kMaxName)
                                      .arg(edit->text().size()),
                                  u"Indtastet forkert værdi"_s, platform::Icon::Exclamation);
            edit->setFocus();
            return;
        }
    }
    lists_.first = first_->text();
    lists_.second = second_->text();
    QDialog::accept();
}
