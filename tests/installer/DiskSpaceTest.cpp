/*
 * Tests the installer's disk-space sums: the megabytes needed for each choice of programs, the
 * text shown for needed and free space, and the free space of a drive. The free space comes from a
 * query that a test can replace, or from the file system. FreeBytes puts a query in place for one
 * test and clears it again with an empty query when it goes out of scope.
 */
#include "installer/core/DiskSpace.h"
#include "installer/core/WizardState.h"

#include "platform/DrivePaths.h"

#include <QDir>
#include <gtest/gtest.h>

#include "PrivatePrefix.h"

using namespace Qt::StringLiterals;
using installer::WizardState;

namespace {

// 2^20 bytes, the unit the rounding cases below count in.
constexpr qint64 kMegabyte = 1048576;

// The builder flag sets generatorSelected.
WizardState choice(bool solver, bool compact, bool builder, bool drawer) {
    WizardState state;
    state.solverSelected = solver;
    state.solverCompact = compact;
    state.generatorSelected = builder;
    state.drawerSelected = drawer;
    return state;
}

// Resets the query when the test is done with it.
struct FreeBytes {
    explicit FreeBytes(installer::FreeBytesQuery query) {
        installer::setFreeBytesQuery(std::move(query));
    }
    ~FreeBytes() { installer::setFreeBytesQuery({}); }
};

} // namespace

// The two typical cases differ only in the browser update, which adds 431 − 271 = 160 Mb. The
// compact flag is ignored without the solver, and choosing nothing needs 0, shown as "0 Kb".
TEST(DiskSpace, NeededForEachChoice) {
    const struct {
        const char* name;
        WizardState state;
        bool browserUpdate;
        double megabytes;
        QString shown;
    } cases[] = {
        {"solver alone, compact, browser update", choice(true, true, false, false), true, 166,
         u"166 Mb"_s},
        {"typical, browser present", choice(true, false, true, true), false, 271, u"271 Mb"_s},
        {"typical, browser update", choice(true, false, true, true), true, 431, u"431 Mb"_s},
        {"solver alone", choice(true, false, false, false), false, 91, u"91 Mb"_s},
        {"builder alone", choice(false, false, true, false), true, 183, u"183 Mb"_s},
        {"drawing program alone", choice(false, false, false, true), false, 163, u"163 Mb"_s},
        // Compact counts only with the solver.
        {"compact without solver", choice(false, true, true, false), false, 23, u"23 Mb"_s},
        // Nothing chosen needs nothing, not even the shared files.
        {"nothing", choice(false, false, false, false), true, 0, u"0 Kb"_s},
    };
    for (const auto& c : cases) {
        const double needed = installer::spaceNeeded(c.state, c.browserUpdate);
        EXPECT_DOUBLE_EQ(needed, c.megabytes) << c.name;
        EXPECT_EQ(installer::neededSpaceText(needed), c.shown) << c.name;
    }
}

// Needed space under 2 Mb is shown in Kb, as megabytes times 1024 rounded: 1.5 gives 1536 and
// 1.9999 gives 2048. From 2 Mb up it is shown in whole Mb, so 271.4 gives 271. Free space is
// always shown in rounded Mb, and anything above 1000 shows the given word instead.
TEST(DiskSpace, DisplayRules) {
    const struct {
        double megabytes;
        QString needed, free;
    } cases[] = {
        {0, u"0 Kb"_s, u"0 Mb"_s},          {0.004, u"4 Kb"_s, u"0 Mb"_s},
        {1.5, u"1536 Kb"_s, u"2 Mb"_s},     {1.9999, u"2048 Kb"_s, u"2 Mb"_s},
        {2, u"2 Mb"_s, u"2 Mb"_s},          {271.4, u"271 Mb"_s, u"271 Mb"_s},
        {1000, u"1000 Mb"_s, u"1000 Mb"_s}, {1001, u"1001 Mb"_s, u"Rigeligt"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(installer::neededSpaceText(c.megabytes), c.needed) << c.megabytes;
        EXPECT_EQ(installer::freeSpaceText(c.megabytes, u"Rigeligt"_s), c.free) << c.megabytes;
    }
}

// Rounding is to the nearest megabyte, with a half going up: 1000.5 Mb gives 1001, while one byte
// less gives 1000. An answer of -1 must give +0, not -0, hence the signbit check.
TEST(DiskSpace, AvailableAsksTheDrivesHostFolderAndRounds) {
    PrivatePrefix prefix;
    QStringList asked;
    qint64 answer = 0;
    const FreeBytes query([&](const QString& folder) {
        asked.append(folder);
        return answer;
    });
    const struct {
        qint64 bytes;
        double megabytes;
    } cases[] = {{1000 * kMegabyte, 1000},
                 {1000 * kMegabyte + kMegabyte / 2, 1001},
                 {1000 * kMegabyte + kMegabyte / 2 - 1, 1000},
                 {kMegabyte / 3, 0},
                 // Unknown: nothing fits.
                 {-1, 0}};
    for (const auto& c : cases) {
        answer = c.bytes;
        const double megabytes = installer::spaceAvailable(u'd');
        EXPECT_DOUBLE_EQ(megabytes, c.megabytes) << c.bytes;
        EXPECT_FALSE(std::signbit(megabytes)) << c.bytes;
    }
    // The lower-case 'd' still asks about drive D's host folder.
    EXPECT_EQ(asked.value(0), platform::driveFolder(u'D'));
    EXPECT_EQ(asked.value(0), prefix.path() + u"/drive_d"_s);
}

TEST(DiskSpace, AvailableFromTheFileSystem) {
    PrivatePrefix prefix;
    QDir().mkpath(platform::driveFolder(u'C'));
    // A real drive has some room; one that is not there has none.
    EXPECT_GT(installer::spaceAvailable(u'c'), 0);
    // Drive q has no host folder, and '?' is no drive letter; both have no room.
    EXPECT_EQ(installer::spaceAvailable(u'q'), 0);
    EXPECT_EQ(installer::spaceAvailable(u'?'), 0);
}
