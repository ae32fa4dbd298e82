/*
 * Walks every wizard page in each edition language and checks its layout: every visible control
 * stays inside its parent, sibling controls do not overlap, the text box needs no scrolling and
 * the page keeps its minimum size. A second test grabs each Danish page as an image. It checks
 * that the picture area is really drawn and that the rule above the buttons is shaded. Images are
 * saved to a folder when an environment variable names one. Each page is shown and pending events
 * are processed before any geometry or pixel is read.
 */
#include "installer/ui/TfrmBackground.h"
#include "installer/ui/TfrmChooseDir.h"
#include "installer/ui/TfrmCustomSetup.h"
#include "installer/ui/TfrmDestination.h"
#include "installer/ui/TfrmFolder.h"
#include "installer/ui/TfrmSetupType.h"
#include "installer/ui/TfrmStartCopying.h"

#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>

#include "WizardFixture.h"

using namespace Qt::StringLiterals;
using namespace installer;

namespace {

using PageLayout = WizardFixture;

// Every visible control lies inside its parent, and no two visible
// controls of one parent overlap.
void expectTidy(const QWidget& parent, const std::string& page) {
    QList<const QWidget*> shown;
    for (const QObject* object : parent.children()) {
        const auto* w = qobject_cast<const QWidget*>(object);
        // Top-level windows (dialogs parented to the page) and hidden controls are neither checked
        // nor recursed into, so a hidden group's children are skipped as well.
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        shown.append(w);
        EXPECT_TRUE(parent.rect().contains(w->geometry()))
            << page << ": " << w->metaObject()->className() << " " << w->objectName().toStdString()
            << " leaves " << parent.objectName().toStdString();
        // Recursion comes before the early return below, so the inner parts of scroll areas and
        // combo boxes are still checked for lying inside their parent, just not for overlapping
        // each other.
        expectTidy(*w, page);
    }
    // A control's own inner parts (scroll bars, viewports) are its business.
    if (parent.inherits("QAbstractScrollArea") || parent.inherits("QComboBox"))
        return;
    // Each unordered pair is compared once, so 4 shown children give 6 comparisons. QRect's
    // right() and bottom() are the last pixel inside, so controls that merely sit edge to edge do
    // not intersect and pass.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << page << ": " << shown[i]->objectName().toStdString() << " "
                << shown[i]->metaObject()->className() << " overlaps "
                << shown[j]->objectName().toStdString() << " "
                << shown[j]->metaObject()->className();
}

// Writes the page's picture where TAVLIX_INSTALLER_SHOTS says, if it does.
QImage shoot(QWidget& page, const QString& name) {
    // The image is returned whether or not it is saved, so callers can inspect it without the
    // environment variable set.
    const QImage image = page.grab().toImage();
    const QString folder = qEnvironmentVariable("TAVLIX_INSTALLER_SHOTS");
    // mkpath creates the whole folder chain and also succeeds when the folder already exists; if
    // it fails, nothing is written and no expectation is raised.
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        EXPECT_TRUE(image.save(QDir(folder).filePath(name + u".png"_s)));
    }
    return image;
}

// How many colours an area has: a drawn picture has many, an empty area one.
int colours(const QImage& image, const QRect& area) {
    QSet<QRgb> seen;
    // Only every second pixel in each direction is sampled, a quarter of the area. Bounds are
    // inclusive, since QRect's bottom() and right() are the last row and column.
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

} // namespace

TEST_F(PageLayout, PagesAreTidyInEveryEdition) {
    // Each edition gets a fresh wizard: start() builds a new flow under the language just set, and
    // flow.reset() at the end of the loop destroys the previous one.
    for (const int edition : {Danish, German, Spanish, English}) {
        setEditionLanguage(edition);
        auto& wizard = start();
        // The edition's number labels failures and names the saved images.
        const std::string name = std::to_string(edition);
        for (TfrmMain* page : std::initializer_list<TfrmMain*>{
                 &wizard.welcome(), &wizard.destination(), &wizard.setupType(),
                 &wizard.customSetup(), &wizard.chooser(), &wizard.folder(), &wizard.summary()}) {
            // processEvents after go() lets show and layout events run before geometry is read.
            wizard.go(*page);
            QCoreApplication::processEvents();
            expectTidy(*page, name + " " + page->objectName().toStdString());
            shoot(*page, QString::number(edition) + u'-' + page->objectName());
            // The page's text is read whole, without scrolling.
            const auto& memo = child<QPlainTextEdit>(*page, u"Memo1"_s);
            if (memo.isVisible()) {
                // A maximum of zero means the vertical scroll bar has no range, so all the text
                // fits.
                EXPECT_EQ(memo.verticalScrollBar()->maximum(), 0)
                    << name << " " << page->objectName().toStdString();
            }
            EXPECT_GE(page->width(), TfrmMain::kPageWidth);
            EXPECT_GE(page->height(), TfrmMain::kPageHeight);
        }
        flow.reset();
    }
}

TEST_F(PageLayout, DanishPagesPictured) {
    auto& wizard = start();
    const struct {
        TfrmMain* page;
        QString name;
    } pages[] = {{&wizard.welcome(), u"welcome"_s},      {&wizard.destination(), u"destination"_s},
                 {&wizard.customSetup(), u"programs"_s}, {&wizard.setupType(), u"setup-type"_s},
                 {&wizard.chooser(), u"chooser"_s},      {&wizard.folder(), u"program-folder"_s},
                 {&wizard.summary(), u"summary"_s}};
    for (const auto& p : pages) {
        wizard.go(*p.page);
        QCoreApplication::processEvents();
        const QImage image = shoot(*p.page, p.name);
        ASSERT_FALSE(image.isNull());
        const QWidget& picture = child<QWidget>(*p.page, u"Image1"_s);
        // The area is shrunk by 2 pixels on each side to leave out any frame; more than 50
        // distinct sampled colours counts as a drawn picture.
        EXPECT_GT(colours(image, picture.geometry().adjusted(2, 2, -2, -2)), 50)
            << p.name.toStdString();
        // The rule above the buttons is drawn lowered: dark over light.
        const QWidget& rule = child<QWidget>(*p.page, u"panHR"_s);
        // Pages that hide the rule skip only this check; the picture check above has already run.
        if (!rule.isVisible())
            continue;
        // The top and bottom pixels of the rule's middle column must differ for the lowered edge
        // to show; a flat rule would give the same colour twice.
        const QPoint at = rule.geometry().center();
        EXPECT_NE(image.pixel(at.x(), rule.geometry().top()),
                  image.pixel(at.x(), rule.geometry().bottom()))
            << p.name.toStdString();
    }
    // The background window gets a fixed size before grabbing, so its saved image does not depend
    // on the screen.
    wizard.background().resize(900, 400);
    shoot(wizard.background(), u"background"_s);
}
