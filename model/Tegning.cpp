/*
 * Stores a picture's path cut to at most 63 bytes.
 */
#include "Tegning.h"

void Tegning::setFilnavn(const QByteArray& path) {
    Filnavn = path.left(kPathSize - 1);
}
