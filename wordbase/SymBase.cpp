/*
 * Wraps a word-database library that is loaded at run time. start reads the three code tables,
 * loads the library, resolves its entry points and opens the base, and fails with a message when
 * the library or a required function is missing. All record calls share one heap-allocated
 * BASESTRUCT, which load fills with the word and the library then reads or writes. next and
 * previous zero the record when nothing is found, and remove zeroes it after deleting.
 */
#include "SymBase.h"

#include "platform/Win1252.h"

#include <cstring>

SymBase::SymBase() : record_(std::make_unique<BASESTRUCT>()) {
    clearRecord();
}

std::unique_ptr<SymBase> SymBase::start(const QString& libraryPath, QString* error) {
    std::unique_ptr<SymBase> client(new SymBase);
    client->synonymSources_.read();
    client->wordSources_.read();
    client->grammar_.read();

    QLibrary& lib = client->library_;
    lib.setFileName(libraryPath);
    if (!lib.load()) {
        if (error)
            *error = lib.errorString();
        return nullptr;
    }
    auto resolve = [&lib](const char* name) { return lib.resolve(name); };
    client->openBase_ = reinterpret_cast<BaseLifeFunction>(resolve("open_base"));
    client->closeBase_ = reinterpret_cast<BaseLifeFunction>(resolve("luk_base"));
    client->load_ = reinterpret_cast<BaseFunction>(resolve("Base_Load"));
    client->save_ = reinterpret_cast<BaseFunction>(resolve("Base_Save"));
    client->next_ = reinterpret_cast<BaseFunction>(resolve("Base_Naste"));
    client->previous_ = reinterpret_cast<BaseFunction>(resolve("Base_Forrige"));
    client->delete_ = reinterpret_cast<BaseFunction>(resolve("Base_Delete"));
    client->status_ = reinterpret_cast<BaseStatusFunction>(resolve("Giv_Status"));
    // base_problem is optional and is not in the required check; openingProblem returns empty
    // without it.
    client->problem_ = reinterpret_cast<int (*)(char*, int)>(resolve("base_problem"));
    if (!client->openBase_ || !client->closeBase_ || !client->load_ || !client->save_ ||
        !client->next_ || !client->previous_ || !client->delete_ || !client->status_) {
        if (error)
            *error = QStringLiteral("%1 mangler en af ordbasens funktioner").arg(libraryPath);
        lib.unload();
        return nullptr;
    }
    client->openBase_();
    return client;
}

SymBase::~SymBase() {
    if (closeBase_)
        closeBase_();
    // The library stays loaded to the end of the process: unloading a library
    // that SQLite may still have handlers registered in gains nothing.
}

QString SymBase::openingProblem() const {
    if (!problem_)
        return {};
    // The zeroed buffer and strnlen keep the read inside 512 bytes, even if the library writes no
    // terminator.
    char text[512] = {};
    if (!problem_(text, sizeof text))
        return {};
    return platform::fromWin1252(text, qsizetype(strnlen(text, sizeof text)));
}

void SymBase::clearRecord() {
    std::memset(record_.get(), 0, sizeof(BASESTRUCT));
}

bool SymBase::load(const QByteArray& word) {
    clearRecord();
    // The record is zeroed first and at most kWordBytes - 1 bytes are copied, so the word always
    // ends in a NUL and longer words are cut.
    std::memcpy(record_->ord, word.constData(),
                size_t(std::min<qsizetype>(word.size(), wordbase::kWordBytes - 1)));
    return load_(record_.get()) != 0;
}

bool SymBase::save() {
    return save_(record_.get()) != 0;
}

bool SymBase::next() {
    const bool found = next_(record_.get()) != 0;
    if (!found)
        clearRecord();
    return found;
}

bool SymBase::previous() {
    const bool found = previous_(record_.get()) != 0;
    if (!found)
        clearRecord();
    return found;
}

void SymBase::remove() {
    delete_(record_.get());
    clearRecord();
}

QByteArray SymBase::status(const QByteArray& text) {
    char buffer[wordbase::kStatusBytes] = {};
    std::memcpy(buffer, text.constData(),
                size_t(std::min<qsizetype>(text.size(), wordbase::kStatusBytes - 1)));
    status_(buffer);
    // Forcing the last byte to NUL after the library call keeps the returned text inside the
    // buffer.
    buffer[wordbase::kStatusBytes - 1] = '\0';
    return QByteArray(buffer, qsizetype(strnlen(buffer, sizeof buffer)));
}
