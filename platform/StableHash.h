#pragma once

#include <QByteArray>

namespace platform {

// FNV-1a over the bytes: the same in every program and on every run, unlike
// the seeded qHash, so programs can agree on names built from it.
inline quint32 stableHash(const QByteArray& bytes) {
    quint32 hash = 2166136261u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace platform
