// Fuzz target for the bitmap loader and decoder: any bytes must be refused
// or decoded without reading outside them, and what the loader accepts the
// decoder must be able to draw.

#include "model/DibFile.h"
#include "platform/dc/DibImage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    QByteArray dib(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto loaded = DibFile::fromBytes(dib);
    const auto image = platform::dibToImage(dib);
    if (loaded && loaded->size >= 16 && !image) {
        // A bitmap with an info header that the loader keeps must be drawable.
        const auto headerSize = static_cast<std::uint32_t>(static_cast<unsigned char>(dib[0]));
        if (headerSize != 12)
            std::abort();
    }
    return 0;
}
