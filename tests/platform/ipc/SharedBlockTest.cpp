/*
 * Tests SharedBlock, a named block of shared memory whose names are kept apart for each
 * XDG_RUNTIME_DIR folder, together with its writePath and readPath helpers for a NUL-terminated
 * path. The fixture points XDG_RUNTIME_DIR at a fresh temporary folder in SetUp. It makes blocks
 * through create(), which records each name, and TearDown unlinks those names while the variable
 * still points at that folder; EnvGuard then puts back the original value. The cases cover opening
 * a block a second time, the size and name rules, the bounds on write and the length and NUL rules
 * of the path helpers. The readPath case needs no block and so is a plain test.
 */
#include "platform/ipc/SharedBlock.h"

#include "EnvGuard.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

using PathResult = SharedBlock::PathResult;

// Every test gets a runtime folder of its own, and with it block names of
// its own; the blocks are removed afterwards, since they outlive the program.
class SharedBlockTest : public ::testing::Test {
protected:
    // The variable must be set before any block is made or opened, so that every name in the test
    // resolves inside this test's own folder. ASSERT stops the test if the temporary folder could
    // not be made.
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }
    // TearDown runs before the members are destroyed, so XDG_RUNTIME_DIR still names runtime_ here
    // and unlink reaches the same blocks the test made. A name is recorded even when creation
    // failed and may be recorded twice, as "Lille" is in ExistingBlockMustBeLargeEnough; each
    // entry is unlinked.
    void TearDown() override {
        for (const QString& name : made_)
            SharedBlock::unlink(name);
    }

    // The name is recorded before the call, so a block is cleaned up even when an assertion ends
    // the test right after it is made.
    std::unique_ptr<SharedBlock> create(const QString& name, qsizetype size) {
        made_.append(name);
        return SharedBlock::createOrOpen(name, size);
    }

    // It is declared before runtime_, so it is built first and captures the value before SetUp
    // changes it. It is destroyed last, after the temporary folder has gone.
    testfiles::EnvGuard runtimeGuard_{"XDG_RUNTIME_DIR"};
    QTemporaryDir runtime_;
    QStringList made_;
};

// A new block comes back zero-filled at the size asked for. Opening it again by name must give the
// same memory, not a fresh block.
TEST_F(SharedBlockTest, SecondCopyOpensTheBlockTheFirstMade) {
    const auto first = create(u"FraByggerMappingId"_s, SharedBlock::kHandoffSize);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), SharedBlock::kHandoffSize);
    EXPECT_EQ(first->read(), QByteArray(SharedBlock::kHandoffSize, '\0'));
    ASSERT_TRUE(first->write(0, "C:\\kryds.txt"));

    // The second createOrOpen finds the block the first one made and sees its bytes instead of
    // zeros.
    const auto second = create(u"FraByggerMappingId"_s, SharedBlock::kHandoffSize);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->read().startsWith("C:\\kryds.txt"));

    // Both map the same memory: what one writes the other sees at once.
    ASSERT_TRUE(second->write(1999, "!"));
    EXPECT_EQ(first->read().at(1999), '!');

    // openExisting takes no size, and it must still map the whole block the first call made.
    const auto third = SharedBlock::openExisting(u"FraByggerMappingId"_s);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->read(), first->read());
}

// An existing block is only reused when it is at least as large as the request: 100 bytes refuses
// a request for 2000, and a request for 50 gets all 100.
TEST_F(SharedBlockTest, ExistingBlockMustBeLargeEnough) {
    const auto small = create(u"Lille"_s, 100);
    ASSERT_TRUE(small);
    ASSERT_TRUE(small->write(0, "abc"));

    EXPECT_FALSE(create(u"Lille"_s, 2000));

    // A request that fits gets the whole existing block.
    const auto fits = create(u"Lille"_s, 50);
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->size(), 100);
    EXPECT_TRUE(fits->read().startsWith("abc"));
}

// openExisting refuses a name that was never made. Once createOrOpen has made it, the same call
// succeeds.
TEST_F(SharedBlockTest, OpenExistingNeverCreates) {
    EXPECT_FALSE(SharedBlock::openExisting(u"Ingen"_s));
    const auto made = create(u"Ingen"_s, 10);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->read(), QByteArray(10, '\0'));
    EXPECT_TRUE(SharedBlock::openExisting(u"Ingen"_s));
}

// Switching XDG_RUNTIME_DIR gives a separate set of names: "Blok" made in the other folder starts
// out zeroed and leaves this folder's "Blok" and its contents alone.
TEST_F(SharedBlockTest, EachRuntimeFolderHasItsOwnBlocks) {
    const auto here = create(u"Blok"_s, 16);
    ASSERT_TRUE(here);
    ASSERT_TRUE(here->write(0, "her"));

    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(other.path()));
    EXPECT_FALSE(SharedBlock::openExisting(u"Blok"_s));
    const auto there = SharedBlock::createOrOpen(u"Blok"_s, 16);
    ASSERT_TRUE(there);
    EXPECT_EQ(there->read(), QByteArray(16, '\0'));
    // This block is not in made_, so it is unlinked here while the variable still names the other
    // folder.
    SharedBlock::unlink(u"Blok"_s);
    // The variable is restored before TearDown, so that TearDown unlinks the blocks in runtime_.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));

    EXPECT_TRUE(here->read().startsWith("her"));
}

// Each bad name or size must be refused by both createOrOpen and openExisting: empty, containing
// '/', starting with '/', containing a NUL, 300 characters long, or a size of zero or below.
TEST_F(SharedBlockTest, UnusableNamesAndSizesGiveNoBlock) {
    const struct {
        QString name;
        qsizetype size;
    } cases[] = {
        {QString(), 10},
        {u"a/b"_s, 10},
        {u"/a"_s, 10},
        {u"a"_s + QChar(u'\0') + u"b"_s, 10},
        {QString(300, u'x'), 10},
        {u"Nul"_s, 0},
        {u"Negativ"_s, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_FALSE(create(c.name, c.size));
        EXPECT_FALSE(SharedBlock::openExisting(c.name));
    }
    // A long name that still fits the system's limit works.
    const auto longName = create(QString(200, u'x'), 10);
    EXPECT_TRUE(longName);
}

// A write is accepted only when 0 <= offset, 0 <= length and offset + length <= 100. The sum must
// be checked without overflow: kHuge + 1 would wrap. A zero-length write exactly at the end (100,
// 0) is allowed, but not one at 101.
TEST_F(SharedBlockTest, WritesStayInsideTheBlock) {
    const auto block = create(u"Grænser"_s, 100);
    ASSERT_TRUE(block);
    constexpr qsizetype kHuge = std::numeric_limits<qsizetype>::max();
    const struct {
        qsizetype offset;
        qsizetype length;
        bool written;
    } cases[] = {
        {0, 100, true},  {99, 1, true},   {100, 0, true},    {100, 1, false}, {-1, 1, false},
        {1, 100, false}, {0, 101, false}, {kHuge, 1, false}, {-1, 0, false},  {101, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " length " << c.length);
        // The snapshot lets a refused write be shown to have changed nothing at all.
        const QByteArray before = block->read();
        const QByteArray bytes(c.length, 'w');
        EXPECT_EQ(block->write(c.offset, bytes), c.written);
        if (c.written)
            EXPECT_EQ(block->read().mid(c.offset, c.length), bytes);
        else
            EXPECT_EQ(block->read(), before);
        // The block is cleared after every case, so the next comparison starts from zeros.
        ASSERT_TRUE(block->write(0, QByteArray(100, '\0')));
    }
}

// readPath takes the bytes up to the first NUL. The result is Ok when that NUL lies within the
// first 260 bytes, so at most 259 path bytes. It is TooLong when the first NUL comes later, and
// NotTerminated when there is no NUL at all, an empty view included. Anything after the NUL is
// ignored.
TEST(SharedBlockPath, ReadsOnlyAWellFormedPathInsideTheBlock) {
    const QByteArray path259(259, 'p');
    const struct {
        const char* what;
        QByteArray block;
        PathResult result;
        QByteArray path;
    } cases[] = {
        {"normal", QByteArrayLiteral("C:\\Kryds\\r\xe5.txt") + QByteArray(1985, '\0'),
         PathResult::Ok, QByteArrayLiteral("C:\\Kryds\\r\xe5.txt")},
        {"empty", QByteArray(2000, '\0'), PathResult::Ok, QByteArray()},
        {"259 bytes", path259 + QByteArray(1741, '\0'), PathResult::Ok, path259},
        {"259 bytes and NUL fill the block", path259 + '\0', PathResult::Ok, path259},
        {"260 bytes", QByteArray(260, 'p') + QByteArray(1740, '\0'), PathResult::TooLong, {}},
        {"NUL far out", QByteArray(1999, 'p') + '\0', PathResult::TooLong, {}},
        {"no NUL in 2000 bytes", QByteArray(2000, 'p'), PathResult::NotTerminated, {}},
        {"no bytes", QByteArray(), PathResult::NotTerminated, {}},
        {"garbage after the NUL",
         QByteArrayLiteral("/tmp/a.txt\0\xff\x01gammel-sti.txt") + QByteArray(1975, 'g'),
         PathResult::Ok, QByteArrayLiteral("/tmp/a.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copy into a buffer of exactly the block's size, so that the
        // sanitizer catches any read past its end.
        const std::unique_ptr<char[]> exact(new char[static_cast<size_t>(c.block.size())]);
        std::copy(c.block.cbegin(), c.block.cend(), exact.get());
        // Only the view is passed in, so readPath must stay within its size, and with no NUL that
        // includes the zero-length case.
        const auto read = SharedBlock::readPath(QByteArrayView(exact.get(), c.block.size()));
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.path, c.path);
    }
}

// writePath writes the path and a NUL. It refuses a path that readPath could not read back and
// then leaves the block as it was.
TEST_F(SharedBlockTest, WritePathTerminatesAndRefusesWhatCannotBeRead) {
    const auto block = create(u"FraByggerMappingId"_s, SharedBlock::kHandoffSize);
    ASSERT_TRUE(block);

    // A shorter path over a longer one: the NUL ends it.
    ASSERT_TRUE(SharedBlock::writePath(*block, QByteArray(200, 'x')));
    // The shorter path overwrites only the start of the 200 'x' bytes. The NUL written after it
    // makes readPath stop there and ignore the 'x' bytes that remain.
    ASSERT_TRUE(SharedBlock::writePath(*block, QByteArrayLiteral("C:\\r\xe5.txt")));
    auto read = SharedBlock::readPath(block->read());
    EXPECT_EQ(read.result, PathResult::Ok);
    EXPECT_EQ(read.path, QByteArrayLiteral("C:\\r\xe5.txt"));

    // 259 bytes is the longest path accepted, matching the readPath limit.
    ASSERT_TRUE(SharedBlock::writePath(*block, QByteArray(259, 'y')));
    EXPECT_EQ(SharedBlock::readPath(block->read()).path, QByteArray(259, 'y'));

    const QByteArray before = block->read();
    EXPECT_FALSE(SharedBlock::writePath(*block, QByteArray(260, 'z')));
    // A path with a NUL inside is refused, since reading it back would stop at that NUL.
    EXPECT_FALSE(SharedBlock::writePath(*block, QByteArrayLiteral("/tmp/a\0b")));
    EXPECT_EQ(block->read(), before);

    // The NUL must fit too.
    const auto tiny = create(u"Lille"_s, 10);
    ASSERT_TRUE(tiny);
    // The path and its NUL must both fit: a 10-byte block takes 9 path bytes but not 10.
    EXPECT_FALSE(SharedBlock::writePath(*tiny, QByteArray(10, 'a')));
    EXPECT_TRUE(SharedBlock::writePath(*tiny, QByteArray(9, 'a')));
    EXPECT_EQ(SharedBlock::readPath(tiny->read()).path, QByteArray(9, 'a'));
}

} // namespace
