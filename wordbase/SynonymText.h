#pragma once

#include <QByteArray>
#include <optional>

// A synonym as the user types it in the word-base editor: the text, and
// after it, if wanted, the number of its source in the synonym-source table
// ("BOLIG 2"). Windows-1252 bytes, as the record holds them.
namespace wordbase {

struct SynonymText {
    QByteArray text;
    unsigned char code = 0; // the typed number's low 8 bits; 0 when none was typed
};

// Takes a trailing number off a synonym: trailing blanks are passed over,
// then trailing digits, then the blanks before them, and the text ends at
// the last character before that. Empty when the text holds nothing but
// digits and blanks: such a text ("1000", "2 3") is a synonym in its own
// right and is kept whole.
std::optional<SynonymText> splitSynonym(const QByteArray& typed);

} // namespace wordbase
