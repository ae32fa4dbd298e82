#pragma once

#include <QCollator>
#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class SymBase;

// "Ret og tilføjelser i ord-Basen": looks words up in the word base, walks
// through it, and adds, changes and deletes words. The editor keeps nothing
// of its own: the form shows the client's shared record, and " Gem " builds
// the record from the form before the library stores it.
//
// The word's grammar classes and word sources have no visible controls, but
// two hidden lists keep them as selections, filled from the code tables, so
// that they go through a look-up and a store unchanged.
class BaseDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWordChars = 39;
    static constexpr int kAddedSynonymChars = 47; // " Tilføj " takes this much of the text
    static constexpr int kNoteLimit = 3997;       // typing limits; a line break counts two
    static constexpr int kInflectionLimit = 199;

    explicit BaseDialog(SymBase& base, QWidget* parent = nullptr);

    // What the menu calls: the editor, modal over parent, on the record as
    // it is.
    static void edit(SymBase& base, QWidget* parent);

    // The commands of the buttons.
    void search();        // "Søg": looks up the word in the word line
    void store();         // " Gem ": the form into the record and the record into the base
    void addSynonym();    // " Tilføj "
    void removeSynonym(); // "Slet" beside the synonyms, once the user agrees
    void next();          // "Næste"
    void previous();      // " Forud"
    void removeWord();    // "Slet" among the commands, once the user agrees

    void showRecord();
    void clearForm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class RecordText;

    QLayout* buildEditColumn();
    QLayout* buildCodeColumn();
    QLayout* buildCommandRow();
    void fillCodeLists();
    void step(bool (SymBase::*walk)());
    void insertSynonym(const QString& text);

    SymBase& base_;
    QCollator order_;
    QLineEdit* word_ = nullptr;
    QComboBox* synonyms_ = nullptr;
    RecordText* note_ = nullptr;
    RecordText* inflections_ = nullptr;
    QListWidget* grammar_ = nullptr;
    QListWidget* sources_ = nullptr;
    QComboBox* synonymSources_ = nullptr;
};
