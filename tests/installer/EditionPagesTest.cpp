/*
 * Tests that the wizard pages take their words from the edition set by setEditionLanguage. It also
 * checks that the German edition skips the destination page and sizes its title in points, and
 * that the German yes/no dialog answers 6 or 7. Each case starts a fresh wizard through the
 * fixture and resets flow before the next edition starts.
 */
#include "installer/core/EditionTexts.h"
#include "installer/ui/TfrmBackground.h"
#include "installer/ui/TfrmComplete.h"
#include "installer/ui/TfrmCustomSetup.h"
#include "installer/ui/TfrmDestination.h"
#include "installer/ui/TfrmExit.h"
#include "installer/ui/TfrmFolder.h"
#include "installer/ui/TfrmGermanDlg.h"
#include "installer/ui/TfrmSetupType.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ModalAnswer.h"
#include "WizardFixture.h"

using namespace Qt::StringLiterals;
using namespace installer;

namespace {

using EditionPages = WizardFixture;

// The fixture's child helper is static, so this free function can use it to read a named button's
// text.
QString caption(const QWidget& page, const QString& button) {
    return WizardFixture::child<QAbstractButton>(page, button).text();
}

} // namespace

// German is the only edition whose destination page uses a different Next caption from the other
// pages. Code 1033 is no edition, so it falls back to the English words.
TEST_F(EditionPages, EachEditionSpeaksItsOwnLanguage) {
    const struct {
        int edition;
        QString applicationTitle, welcome, next, destinationNext, back, cancel, destinationGroup,
            setupType, programs, exit, finish, folder, firstLanguage, typical;
    } cases[] = {
        {Danish, u"Installation"_s, u"Installation af Tavlix"_s, u"&Fortsæt >"_s, u"&Fortsæt >"_s,
         u"< &Tilbage"_s, u"&Afbryd"_s, u"Udpeg plads på harddisk"_s, u"Type af installation"_s,
         u"Vælg programmer"_s, u"Afbryd installationen"_s, u"&Afslut"_s, u"Kryds og Tværs"_s,
         u"Dansk"_s, u"Typisk"_s},
        {German, u"SETUP"_s, u"SETUP"_s, u"&Weiter >"_s, u"&Nächste >"_s, u"< &Zurück"_s,
         u"&Abbrechen"_s, u"Platz auf der Festplatte angeben"_s, u"SETUP Type"_s, u"SETUP wählen"_s,
         u"SETUP abbrechen"_s, u"&Beenden"_s, u"Rätsel"_s, u"Deutsch"_s, u"Standard"_s},
        {Spanish, u"Instalación"_s, u"Instalación del programa en CD-ROM"_s, u"&Próximo >"_s,
         u"&Próximo >"_s, u"< &Atrás"_s, u"&Cancelar"_s, u"Sitio de destinación."_s,
         u"Tipo de instalación"_s, u"Seleccione los programas"_s, u"Salida de la instalación"_s,
         u"&Terminar"_s, u"Crucigrama"_s, u"Castellano"_s, u"Típica"_s},
        {English, u"Setup"_s, u"Installation of Tavlix"_s, u"&Next >"_s, u"&Next >"_s, u"< &Back"_s,
         u"&Cancel"_s, u"Choose destination location"_s, u"Setup Type"_s, u"Select programs"_s,
         u"Exit Setup"_s, u"&Finish"_s, u"Crossword"_s, u"English"_s, u"Typical"_s},
        // Any other language number gets the English edition's words.
        {1033, u"Setup"_s, u"Installation of Tavlix"_s, u"&Next >"_s, u"&Next >"_s, u"< &Back"_s,
         u"&Cancel"_s, u"Choose destination location"_s, u"Setup Type"_s, u"Select programs"_s,
         u"Exit Setup"_s, u"&Finish"_s, u"Crossword"_s, u"English"_s, u"Typical"_s},
    };
    for (const auto& c : cases) {
        // The edition must be set before start, since the pages take their words when the wizard
        // is built.
        setEditionLanguage(c.edition);
        auto& wizard = start();
        const std::string edition = std::to_string(c.edition);
        EXPECT_EQ(wizard.background().windowTitle(), c.applicationTitle) << edition;
        EXPECT_EQ(wizard.welcome().windowTitle(), c.welcome) << edition;
        EXPECT_EQ(caption(wizard.welcome(), u"btnNext"_s), c.next) << edition;
        EXPECT_EQ(caption(wizard.welcome(), u"btnCancel"_s), c.cancel) << edition;
        EXPECT_EQ(caption(wizard.destination(), u"btnNext"_s), c.destinationNext) << edition;
        EXPECT_EQ(caption(wizard.destination(), u"btnBack"_s), c.back) << edition;
        EXPECT_EQ(child<QGroupBox>(wizard.destination(), u"gbDestination"_s).title(),
                  c.destinationGroup)
            << edition;
        EXPECT_EQ(wizard.setupType().windowTitle(), c.setupType) << edition;
        EXPECT_EQ(caption(wizard.setupType(), u"btnNext"_s), c.next) << edition;
        EXPECT_EQ(wizard.setupType().itemText(), c.typical) << edition;
        EXPECT_EQ(wizard.customSetup().windowTitle(), c.programs) << edition;
        EXPECT_EQ(wizard.exitDialog().windowTitle(), c.exit) << edition;
        EXPECT_EQ(caption(wizard.complete(), u"btnNext"_s), c.finish) << edition;
        EXPECT_EQ(child<QLineEdit>(wizard.folder(), u"edProgramFolder"_s).text(), c.folder)
            << edition;
        EXPECT_EQ(child<QPlainTextEdit>(wizard.welcome(), u"Memo1"_s).toPlainText(),
                  texts().welcomeText)
            << edition;
        // The choices start in the edition's language.
        EXPECT_EQ(wizard.state().drawerLanguage, c.edition) << edition;
        EXPECT_EQ(wizard.state().installFolder, texts().installFolder) << edition;

        // go jumps straight to the custom page so its drawer language box can be read.
        wizard.go(wizard.customSetup());
        EXPECT_EQ(child<QComboBox>(wizard.customSetup(), u"cbDrawerMain"_s).currentText(),
                  c.firstLanguage)
            << edition;
        // Resetting flow throws this wizard away so the next case's start builds a new one in the
        // next edition.
        flow.reset();
    }
}

TEST_F(EditionPages, GermanEditionGoesFromWelcomeToTheSetupTypeAndBack) {
    setEditionLanguage(German);
    auto& wizard = start();
    // In the German edition, Next on the welcome page goes straight to the setup type, and Back
    // returns to the welcome page, so the destination page is never shown.
    click(wizard.welcome(), u"btnNext"_s);
    EXPECT_EQ(wizard.currentPage(), &wizard.setupType());
    EXPECT_FALSE(wizard.destination().isVisible());
    click(wizard.setupType(), u"btnBack"_s);
    EXPECT_EQ(wizard.currentPage(), &wizard.welcome());
    // The German title is sized in points.
    EXPECT_EQ(wizard.background().titleFont().pointSize(), 26);
    flow.reset();
    setEditionLanguage(Danish);
    // The Danish title, by contrast, is sized in pixels.
    EXPECT_EQ(start().background().titleFont().pixelSize(), 37);
}

TEST_F(EditionPages, GermanQuestionAnswersSixForJaAndSevenOtherwise) {
    auto& wizard = start();
    TfrmGermanDlg& dialog = wizard.germanDialog();
    const struct {
        const char* name;
        std::function<void(TfrmGermanDlg&)> answer;
        int result;
    } cases[] = {
        {"Ja", [](TfrmGermanDlg& d) { child<QAbstractButton>(d, u"btnYes"_s).click(); }, 6},
        {"Nein", [](TfrmGermanDlg& d) { child<QAbstractButton>(d, u"btnNo"_s).click(); }, 7},
        {"Escape",
         [](TfrmGermanDlg& d) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&d, &escape);
         },
         7},
        {"closed", [](TfrmGermanDlg& d) { d.close(); }, 7},
    };
    for (const auto& c : cases) {
        QString shown;
        // The handler gets the dialog once it is open. It records the question shown and then
        // answers in the case's way.
        testfiles::answerWhenOpen<TfrmGermanDlg>([&](TfrmGermanDlg& d) {
            shown = child<QPlainTextEdit>(d, u"Memo1"_s).toPlainText();
            c.answer(d);
        });
        // askInGerman returns the dialog's answer: 6 only for Ja, and 7 for Nein, Escape or
        // closing. The dialog keeps that answer afterwards.
        EXPECT_EQ(wizard.askInGerman(u"Überschreiben?"_s), c.result) << c.name;
        EXPECT_EQ(shown, u"Überschreiben?"_s) << c.name;
        EXPECT_EQ(dialog.answer(), c.result) << c.name;
    }
    EXPECT_EQ(caption(dialog, u"btnYes"_s), u"&Ja"_s);
    EXPECT_EQ(caption(dialog, u"btnNo"_s), u"&Nein"_s);
    EXPECT_TRUE(child<QPushButton>(dialog, u"btnYes"_s).isDefault());
}
