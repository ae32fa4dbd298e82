#include "SharedBlock.h"

#include "platform/StableHash.h"
#include "platform/SystemPrefix.h"

#include <QDir>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

// The system limits an object name to 255 bytes, the leading '/' included.
constexpr qsizetype kMaxSystemName = 254;

// "/tavlix-<uid>-<hash of the runtime folder>-<name>", or empty when the name
// cannot be part of an object name.
QByteArray systemName(const QString& name) {
    if (name.isEmpty() || name.contains(u'/') || name.contains(QChar(u'\0')))
        return {};
    const quint32 folder = stableHash(QDir::cleanPath(runtimeFolder()).toUtf8());
    QByteArray result = QByteArrayLiteral("/tavlix-") + QByteArray::number(::getuid()) + '-' +
                        QByteArray::number(folder, 16).rightJustified(8, '0') + '-' + name.toUtf8();
    if (result.size() > kMaxSystemName)
        return {};
    return result;
}

// The size of an object that another program has just created. Between its
// shm_open and its ftruncate the object is empty; give the creator a moment
// instead of failing on an object that is about to get its size.
qsizetype settledSize(int fd) {
    using namespace std::chrono_literals;
    for (int attempt = 0; attempt < 20; ++attempt) {
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            return -1;
        if (st.st_size > 0)
            return static_cast<qsizetype>(st.st_size);
        std::this_thread::sleep_for(5ms);
    }
    return 0;
}

} // namespace

SharedBlock::SharedBlock(QString name, int fd, void* data, qsizetype size)
    : name_(std::move(name)), fd_(fd), data_(data), size_(size) {}

SharedBlock::~SharedBlock() {
    ::munmap(data_, static_cast<size_t>(size_));
    ::close(fd_);
}

// Maps the whole object behind `fd`, which must hold at least `minSize`
// bytes. Takes ownership of `fd` either way.
std::unique_ptr<SharedBlock> SharedBlock::mapObject(const QString& name, int fd,
                                                    qsizetype minSize) {
    const qsizetype size = settledSize(fd);
    if (size <= 0 || size < minSize) {
        ::close(fd);
        return nullptr;
    }
    void* data =
        ::mmap(nullptr, static_cast<size_t>(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<SharedBlock>(new SharedBlock(name, fd, data, size));
}

std::unique_ptr<SharedBlock> SharedBlock::createOrOpen(const QString& name, qsizetype size) {
    const QByteArray object = systemName(name);
    if (object.isEmpty() || size <= 0)
        return nullptr;
    // Another program may remove the block between our failed create and our
    // open; then creating it is worth one more try.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::shm_open(object.constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) {
            if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
                ::close(fd);
                ::shm_unlink(object.constData());
                return nullptr;
            }
            auto block = mapObject(name, fd, size);
            if (!block)
                ::shm_unlink(object.constData());
            return block;
        }
        if (errno != EEXIST)
            return nullptr;
        const int existing = ::shm_open(object.constData(), O_RDWR, 0);
        if (existing >= 0)
            return mapObject(name, existing, size);
        if (errno != ENOENT)
            return nullptr;
    }
    return nullptr;
}

std::unique_ptr<SharedBlock> SharedBlock::openExisting(const QString& name) {
    const QByteArray object = systemName(name);
    if (object.isEmpty())
        return nullptr;
    const int fd = ::shm_open(object.constData(), O_RDWR, 0);
    if (fd < 0)
        return nullptr;
    return mapObject(name, fd, 1);
}

void SharedBlock::unlink(const QString& name) {
    const QByteArray object = systemName(name);
    if (!object.isEmpty())
        ::shm_unlink(object.constData());
}

bool SharedBlock::stillMapped() const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 && st.st_size >= size_;
}

QByteArray SharedBlock::read() const {
    if (!stillMapped())
        return {};
    return QByteArray(static_cast<const char*>(data_), size_);
}

bool SharedBlock::write(qsizetype offset, QByteArrayView bytes) {
    if (offset < 0 || offset > size_ || bytes.size() > size_ - offset)
        return false;
    if (bytes.isEmpty())
        return true;
    if (!stillMapped())
        return false;
    std::memcpy(static_cast<char*>(data_) + offset, bytes.data(),
                static_cast<size_t>(bytes.size()));
    return true;
}

SharedBlock::HandoffPath SharedBlock::readPath(QByteArrayView block) {
    if (block.isEmpty())
        return {PathResult::NotTerminated, {}};
    const char* begin = block.data();
    const void* nul = std::memchr(begin, 0, static_cast<size_t>(block.size()));
    if (!nul)
        return {PathResult::NotTerminated, {}};
    const qsizetype length = static_cast<const char*>(nul) - begin;
    if (length > kMaxPathBytes)
        return {PathResult::TooLong, {}};
    return {PathResult::Ok, QByteArray(begin, length)};
}

bool SharedBlock::writePath(SharedBlock& block, const QByteArray& path) {
    if (path.size() > kMaxPathBytes || path.contains('\0'))
        return false;
    QByteArray terminated = path;
    terminated.append('\0');
    return block.write(0, terminated);
}

} // namespace platform
