/*
 * Maps numbers to the program's Danish texts: the status-bar hint of each menu command, the hint
 * of each popup, the hints of a window's own menu, the printing and series-export messages and the
 * status bar's lock indicator labels. The table is built once, on the first call to text, and
 * every later call is a hash lookup. A number the table lacks gives an empty string, so callers
 * can treat an empty result as no text.
 */
#include "StringTable.h"

#include "CommandIds.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace StringTable {

// Callers pass numbers from CommandIds.h, results of Popup::hintId, or the enum values in
// StringTable.h, and all of them share one key space. A new number must not equal one already
// here; for example, a command numbered 24330 would meet the Filer popup's hint.
QString text(int id) {
    // The popup keys are plain numbers because each is derived as one below its popup's first item
    // in MenuTable: 24330 from FileNew 24331, 25442 from ShowSolution 25443, 51618 from ClueFont
    // 51619, 24325 from SaveImage 24326, 24360 from Cascade 24361 and 2000 from HelpContents 2001.
    // In PrintNotPrinted, %1 and %2 are QString::arg placeholders, filled in call order.
    static const QHash<int, QString> table = {
        // Menu items
        {Cmd::FileNew, u"Skaber en ny kryds"_s},
        {Cmd::FileOpen, u"Hent eksisterende kryds eller rå-kryds"_s},
        {Cmd::FileClose, u"Luk det aktive vindue"_s},
        {Cmd::FileSave, u"Gem den aktive kryds"_s},
        {Cmd::FileSaveAs, u"Gem den aktive kryds under nyt navn"_s},
        {Cmd::Undo, u"Fortryd den seneste ændring af krydsen"_s},
        {Cmd::Redo, u"Gentag den ændring der blev fortrudt"_s},
        {Cmd::PrintPreview, u"Smugkik på hvordan et print vil se ud"_s},
        {Cmd::Print, u"Udskriv kryds"_s},
        {Cmd::PrintSetup, u"Opsæt printeren muligheder"_s},
        {Cmd::Exit, u"Forlad vorkelen"_s},
        {Cmd::ShowSolution, u"Se/Gem løsningen på krydsen"_s},
        {Cmd::ShowAllSolutions, u"Indstil om løsningen skal vises"_s},
        {Cmd::Zoom, u"Indstil zoom-procenten"_s},
        {Cmd::GeneralZoom, u"Indstil generel zoom-procent"_s},
        {Cmd::ClueFont, u"Bestem hvilken font der skal bruges i ledeord"_s},
        {Cmd::ClueSqueeze, u"Mas ledeords-skriften, så der kan stå flere ord på mindre plads "_s},
        {Cmd::LetterWeight, u"Hvor fede bogstaverne skal være angiv mellem 100 - 900"_s},
        {Cmd::SolutionFont, u"Bestem hvilken font der skal bruges til at vise løsningerne"_s},
        {Cmd::ArrowPenWidth, u"Fastlæg hvor tyk en streg pilene i krydsen skal tegnes med"_s},
        {Cmd::GridPenWidth, u"Fastlæg hvor tyk en streg ternene i krydsen skal tegnes med"_s},
        {Cmd::CentreClues, u"Centrer tekst i alle ledeord-felter"_s},
        {Cmd::Size, u"Ændre størrelse på Krydsord-opgaven"_s},
        {Cmd::StartSize, u"Hvilken størrelse skal nye krydser have"_s},
        {Cmd::Transpose, u"Vælt kryds-opgaven (byt om på højden og bredden)"_s},
        {Cmd::Squeeze, u"Mas krydsen lidt i bredden"_s},
        {Cmd::SaveImage, u"Gem krydsen som tiff- eller bmp-fil"_s},
        {Cmd::BackgroundColour, u"Her kan du lægge en baggrundfarve bag krydsen i dit image"_s},
        {Cmd::Series, u"Udskriv serier af krydser til image-filer eller printer"_s},
        {Cmd::WebFiles, u"Gem den aktive krydsord til Internettet til brug sammen med "
                        u"java-applet'en kryds.class"_s},
        {Cmd::CheckWords, u"Oversigt over løsnings-ord i krydsen - med mulighed for at "
                          u"markere bestemte ord"_s},
        {Cmd::WordBase, u"Søg - ret og tilføj ord  i den indbyggede ord-database"_s},
        {Cmd::WordBaseInformation, u"Oplysninger om ord-databasen"_s},
        {Cmd::DeleteListNames, u"Bestem navne på filer til opsamling af ord til sletning"_s},
        {Cmd::SaveSettings,
         u"Gem opsætningen til automatisk indlæsning næste gang programmet åbnes"_s},
        {Cmd::Cascade, u"Vinduer som en kort-hånd"_s},
        {Cmd::Tile, u"Del vinduerne"_s},
        {Cmd::ArrangeIcons, u"Arrangerer iconer"_s},
        {Cmd::CloseAll, u"Luk alle åbne vinduer"_s},
        {Cmd::HelpContents, u"Oversigten over hjælpe-teksterne"_s},
        {Cmd::HelpOnHelp, u"Hjælp til at bruge hjælpen"_s},
        {Cmd::About, u"Information om Vorkelen"_s},
        // Popups, one below their first item
        {24330, u"Indlæs, opret og gem kryds"_s},
        {25442, u"Bestem hvordan kryds(erne) skal vises her på skærmen"_s},
        {51618, u"Bestem hvordan krydsen skal se ud"_s},
        {24325, u"Adgang til ordbog og grafisk udskrivning"_s},
        {24360, u"Arranger vinduerne"_s},
        {2000, u"Adgang til online hjælp"_s},
        // A window's own menu
        {ScSize, u"Ændre størrelse af vinduet"_s},
        {ScMove, u"Flyt vinduet et andet sted hen"_s},
        {ScMinimize, u"Lav vinduet om til en lille icon"_s},
        {ScMaximize, u"Lad vinduet fylde hele skærmen"_s},
        {ScNextWindow, u"Skift til næste vindue"_s},
        {ScClose, u"Luk vinduet"_s},
        {ScRestore, u"Lad vinduet få sin forrige størrelse igen"_s},
        {ScTaskList, u"Se listen over programmer der er igang"_s},
        // Series export
        {SeriesFromNotBelowTo, u"Fra skal være mindre end til"_s},
        // Printing
        {PrintOn, u" på "_s},
        {PrintNotPrinted, u"'%1' ikke udskrevet. %2."_s},
        {PrintNoMemory, u"Savner memory"_s},
        {PrintNoDiskSpace, u"Savner harddisk-plads"_s},
        {PrintAborted, u"Printning afbrudt"_s},
        {PrintAbortedInManager, u"Printing afbrudt i Print Manager"_s},
        {PrintFailed, u"Fejl opstod under print"_s},
        {PrintError, u"Print fejl"_s},
        {PrinterError, u"Printerfejl"_s},
        // Lock indicators
        {CapsLock, u"CAPS"_s},
        {NumLock, u"NUM"_s},
        {ScrollLock, u"SCRL"_s},
    };
    // QHash::value returns a default-constructed QString for a missing key without inserting it,
    // so the static table never changes after it is built.
    return table.value(id);
}

} // namespace StringTable
