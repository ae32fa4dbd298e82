#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

namespace platform {

// A named block of memory that several programs of one user see at the same
// time: the hand-off between the builder and the drawing program. Backed by a
// POSIX shared-memory object whose system name is
//   "/tavlix-<uid>-<8 hex digits of a hash of runtimeFolder()>-<name>"
// so that two users, or two test programs with private runtime folders, never
// meet in the same block. The object outlives the programs that map it (as
// long as the system runs); nobody removes it in normal use, so a builder may
// write a path before any drawing program has started.
class SharedBlock {
public:
    // The hand-off block: a NUL-terminated path at offset 0 in 2000 bytes,
    // with at most 259 bytes before the NUL (the Windows MAX_PATH limit the
    // builders were written against).
    static constexpr int kHandoffSize = 2000;
    static constexpr int kMaxPathBytes = 259;

    enum class PathResult { Ok, NotTerminated, TooLong };
    struct HandoffPath {
        PathResult result = PathResult::NotTerminated;
        QByteArray path; // the bytes before the NUL; empty unless Ok
    };

    // Creates the block with `size` bytes (zero-filled). When a block of that
    // name exists already (another running copy, or the builder made it
    // first), opens that one instead; it must hold at least `size` bytes.
    // Null when neither works, or when the name is empty, holds '/' or NUL,
    // or makes the system name longer than the system allows.
    static std::unique_ptr<SharedBlock> createOrOpen(const QString& name, qsizetype size);
    // Opens an existing block; null when there is none (or it is empty).
    static std::unique_ptr<SharedBlock> openExisting(const QString& name);
    // Removes the name from the system; mappings that are open stay valid.
    // The programs never do this while they run; tests clean up with it.
    static void unlink(const QString& name);

    ~SharedBlock();
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;

    QString name() const { return name_; }
    qsizetype size() const { return size_; }

    // A copy of the whole block. Empty if another program has shrunk the
    // object below what we mapped (touching the lost pages would crash).
    QByteArray read() const;
    // Copies `bytes` to `offset`; false, writing nothing, when they do not
    // fit inside the block.
    bool write(qsizetype offset, QByteArrayView bytes);

    // The path at the start of a hand-off block. Looks only inside `block`:
    // no NUL in it gives NotTerminated, more than kMaxPathBytes before the
    // NUL gives TooLong. Whatever follows the NUL is ignored.
    static HandoffPath readPath(QByteArrayView block);
    // The builder's side: writes `path` and its NUL at offset 0. Refuses
    // (false, block untouched) a path over kMaxPathBytes, one holding a NUL
    // (the reader would see only its start), or one the block cannot hold.
    static bool writePath(SharedBlock& block, const QByteArray& path);

private:
    SharedBlock(QString name, int fd, void* data, qsizetype size);
    static std::unique_ptr<SharedBlock> mapObject(const QString& name, int fd, qsizetype minSize);
    bool stillMapped() const;

    QString name_;
    int fd_ = -1;
    void* data_ = nullptr;
    qsizetype size_ = 0;
};

} // namespace platform
