#pragma once

#include "Kilde.h"
#include "libs/wordbase/BaseStruct.h"

#include <QLibrary>
#include <QString>
#include <memory>

// The word-base client: one for the whole run. It owns the single record
// through which every look-up, save and walk passes, the three code tables
// that name the codes inside it, and the binding to the word-database
// library.
class SymBase {
public:
    // Starts the client: a cleared record, the tables "Synkilde.HAC",
    // "Ordkilde.HAC" and "Grammar.HAC" from the working folder, the library
    // at libraryPath, and the word base opened. Null, with the reason in
    // error, when the library cannot be loaded or lacks a function.
    static std::unique_ptr<SymBase> start(const QString& libraryPath, QString* error);
    // Closes the word base and lets the library go.
    ~SymBase();
    SymBase(const SymBase&) = delete;
    SymBase& operator=(const SymBase&) = delete;

    // A problem the library met when opening the word base, or empty.
    QString openingProblem() const;

    Kilde& synonymSources() { return synonymSources_; }
    Kilde& wordSources() { return wordSources_; }
    Kilde& grammar() { return grammar_; }
    BASESTRUCT& record() { return *record_; }

    void clearRecord();
    // Clears the record and loads word (Windows-1252, cut to 39 bytes).
    bool load(const QByteArray& word);
    bool save();
    bool next();
    bool previous();
    void remove();
    // Appends the library's report to text, within its 4000 bytes.
    QByteArray status(const QByteArray& text);

private:
    SymBase();

    Kilde synonymSources_{"Synkilde.HAC", 100};
    Kilde wordSources_{"Ordkilde.HAC", 32};
    Kilde grammar_{"Grammar.HAC", 32};
    std::unique_ptr<BASESTRUCT> record_;
    QLibrary library_;
    BaseLifeFunction openBase_ = nullptr;
    BaseLifeFunction closeBase_ = nullptr;
    BaseFunction load_ = nullptr;
    BaseFunction save_ = nullptr;
    BaseFunction next_ = nullptr;
    BaseFunction previous_ = nullptr;
    BaseFunction delete_ = nullptr;
    BaseStatusFunction status_ = nullptr;
    int (*problem_)(char*, int) = nullptr;
};
