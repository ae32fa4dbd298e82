// Fuzz target for the crossword reader. Any input must be read without a
// crash, a hang or a read outside a buffer, and whatever was read must write
// out and read back to the very same bytes.

#include "model/KtdReader.h"
#include "model/KtdWriter.h"
#include "platform/MessageRecorder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

KtdReader::Context fuzzContext() {
    KtdReader::Context context;
    context.startDirectory = QStringLiteral("/nonexistent");
    // No disk access: every named picture "loads" as a small bitmap.
    context.loadPicture = [](const QByteArray& path) -> std::optional<DibFile::Loaded> {
        if (path.isEmpty() || path.endsWith("help.bmp"))
            return std::nullopt;
        return DibFile::Loaded{QByteArray(40, '\x28'), 40};
    };
    return context;
}

QByteArray readAndWrite(QByteArrayView bytes, bool* read) {
    static const KtdReader::Context context = fuzzContext();
    KrydsDokument doc;
    *read = KtdReader::ReadBytes(doc, bytes, context) == KtdReader::Result::Read;
    return *read ? KtdWriter::Bytes(doc) : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static platform::MessageRecorder* messages = new platform::MessageRecorder;
    messages->clear();

    bool read = false;
    const QByteArray first =
        readAndWrite(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), &read);
    if (!read)
        return 0;
    bool readAgain = false;
    const QByteArray second = readAndWrite(first, &readAgain);
    if (!readAgain || second != first) {
        std::fprintf(stderr, "round trip differs: %lld bytes then %lld bytes\n",
                     static_cast<long long>(first.size()), static_cast<long long>(second.size()));
        std::abort();
    }
    return 0;
}
