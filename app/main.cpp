/*
 * Starts the drawing program. It creates the application, loads the word base library from the
 * program's folder, hands the base to the application and runs the event loop.
 */
#include "TVorkelApp.h"
#include "app/core/SuiteLibraries.h"
#include "platform/Messages.h"
#include "wordbase/SymBase.h"

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    TVorkelApp app(argc, argv);

    // The word base comes with the program; without its library the program
    // cannot do its work and says so.
    QString error;
    const QString library = suiteLibraryPath(u"wordbase"_s);
    std::unique_ptr<SymBase> wordBase = SymBase::start(library, &error);
    if (!wordBase) {
        platform::showMessage(u"Ordbasens bibliotek kan ikke indlæses:\n%1\n\n"
                              u"Vorkel kan ikke starte uden det."_s.arg(error),
                              u"Fejl"_s, platform::Icon::Stop);
        // Without the library the program ends with code 1 before InitInstance runs.
        return 1;
    }
    // A base that loaded but could not open its data is only reported; the run continues with an
    // empty base.
    if (const QString problem = wordBase->openingProblem(); !problem.isEmpty())
        platform::showMessage(problem + u"\nOrdbasen er tom i denne kørsel."_s, u"Ordbase"_s,
                              platform::Icon::Exclamation);
    app.setWordBase(wordBase.get());

    app.InitInstance();
    const int result = app.exec();
    // The application's pointer is cleared before the base is freed, so it never refers to a freed
    // base.
    app.setWordBase(nullptr);
    wordBase.reset();
    return result;
}
