/*
 * Builds the installer's texts for each of the four editions from one table, where each row ties
 * an EditionTexts field to its four translations. A second table holds the language names for the
 * language boxes. Both tables are indexed by the same column, and kEditions fixes its order: 0
 * Danish, 1 German, 2 Spanish, 3 English. editionTexts fills all four EditionTexts objects on its
 * first call and afterwards only picks one of them. texts() picks the one for the current
 * editionLanguage(), and every reference handed out points at static storage that lasts for the
 * whole run.
 */
#include "EditionTexts.h"

#include "Edition.h"

#include <array>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// The editions in the order of the columns below.
constexpr std::array<int, 4> kEditions = {Danish, German, Spanish, English};

// One text in every edition: Danish, German, Spanish, English. Kept side by
// side so that a change to one edition is seen to be missing in the others.
struct Row {
    // A pointer to a QString member of EditionTexts, which build writes through with .*, so the
    // table can fill any field without code naming that field. A field that no row names stays the
    // empty QString its default constructor gives, so adding a field to EditionTexts also needs a
    // row here before it gets any text.
    QString EditionTexts::*member;
    // The four translations in kEditions order, as null-terminated UTF-16 literals that build
    // copies into a QString; the literals have static storage, so the pointers stay valid. An
    // ampersand marks the next letter as the keyboard mnemonic of a button or label: "&Next >"
    // shows "Next >" with N underlined and answers to Alt+N. Each edition picks its own letter, as
    // "&Weiter >" does with W and "B&rowse..." does with r.
    std::array<const char16_t*, 4> text;
};

// Changing a text means editing one string in its edition's column, since build copies
// row.text[column] into the field as it stands. Texts that are the same in all four editions still
// fill all four columns so that every row has the same shape. Paragraphs inside the page texts are
// separated by "\n\n". Adjacent string literals on successive lines are joined by the compiler
// into one literal per column, so a long text still fills exactly one slot. If two rows named the
// same member, the later row would overwrite the earlier one, because build applies them in order.
const Row kRows[] = {
    {&EditionTexts::applicationTitle, {u"Installation", u"SETUP", u"Instalación", u"Setup"}},
    {&EditionTexts::backgroundTitle, {u"TAVLIX", u"TAVLIX", u"TAVLIX", u"TAVLIX"}},
    {&EditionTexts::suiteTitle, {u"Tavlix", u"Tavlix", u"Tavlix", u"Tavlix"}},
    {&EditionTexts::next, {u"&Fortsæt >", u"&Weiter >", u"&Próximo >", u"&Next >"}},
    {&EditionTexts::back, {u"< &Tilbage", u"< &Zurück", u"< &Atrás", u"< &Back"}},
    {&EditionTexts::cancel, {u"&Afbryd", u"&Abbrechen", u"&Cancelar", u"&Cancel"}},
    {&EditionTexts::installFolder,
     {u"Kryds Quibo", u"Rätsel Quibo", u"Crucigrama Quibo", u"Crossword Quibo"}},

    {&EditionTexts::welcomeCaption,
     {u"Installation af Tavlix", u"SETUP", u"Instalación del programa en CD-ROM",
      u"Installation of Tavlix"}},
    {&EditionTexts::welcomeText,
     {u"Velkommen. Dette program vil hjælpe dig med at installere Tavlix på din computer.\n\n"
      u"Inden du fortsætter med denne installation, er det bedst, hvis du lukker alle andre "
      u"Windows programmer.\n\n"
      u"Klik med venstre museknap på Afbryd-knappen for at forlade dette installationsprogram. "
      u"Klik på Fortsæt-knappen hvis du ønsker at fortsætte.",
      u"Willkommen. Dieses Programm hilft Ihnen, Tavlix auf Ihrem Computer zu installieren.\n\n"
      u"Bevor Sie mit dieser Installation fortfahren, sollten Sie alle anderen "
      u"Windows-Programme schließen.\n\n"
      u"Dieses Programm ist urheberrechtlich geschützt. Unerlaubtes Kopieren und unerlaubte "
      u"Weitergabe des Programms oder von Teilen davon werden straf- und zivilrechtlich "
      u"verfolgt.\n\n"
      u"Klicken Sie mit der linken Maustaste auf Abbrechen, um dieses Installationsprogramm zu "
      u"verlassen. Klicken Sie auf Weiter, wenn Sie fortfahren möchten.",
      u"Bienvenido. Este programa le ayudará a instalar Tavlix en su ordenador.\n\n"
      u"Antes de continuar con esta instalación, es mejor que cierre todos los demás programas "
      u"de Windows.\n\n"
      u"Haga clic con el botón izquierdo del ratón en el botón Cancelar para salir de este "
      u"programa de instalación. Haga clic en el botón Próximo si desea continuar.",
      u"Welcome. This program will help you install Tavlix on your computer.\n\n"
      u"Before you continue with this installation, it is best to close all other Windows "
      u"programs.\n\n"
      u"Click the Cancel button with the left mouse button to leave this setup program. Click "
      u"the Next button if you want to continue."}},

    {&EditionTexts::destinationCaption,
     {u"Udpeg plads på harddisk", u"Platz auf der Festplatte angeben",
      u"Elegir el sitio de destinación", u"Choose destination location"}},
    {&EditionTexts::destinationGroup,
     {u"Udpeg plads på harddisk", u"Platz auf der Festplatte angeben", u"Sitio de destinación.",
      u"Choose destination location"}},
    {&EditionTexts::destinationNext, {u"&Fortsæt >", u"&Nächste >", u"&Próximo >", u"&Next >"}},
    {&EditionTexts::browse, {u"Gennemse...", u"Durchsuchen...", u"Examinar...", u"Browse..."}},
    {&EditionTexts::destinationText,
     {u"Installations-programmet vil lægge Tavlix ind på din computer, i det bibliotek der er "
      u"angivet nedenfor.\n\n"
      u"Hvis du er tilnreds hermed, skal du bare klikke med venstre museknap på "
      u"Fortsæt-knappen.\n\n"
      u"Hvis du ønsker at installere Tavlix i et andet bibliotek, skal du klikke på "
      u"Browse-knappen for at angive et nyt bibliotek.",
      u"Das Installationsprogramm installiert Tavlix auf Ihrem Computer in das unten "
      u"angegebene Verzeichnis.\n\n"
      u"Wenn Sie damit einverstanden sind, klicken Sie einfach mit der linken Maustaste auf "
      u"Nächste.\n\n"
      u"Wenn Sie Tavlix in ein anderes Verzeichnis installieren möchten, klicken Sie auf "
      u"Durchsuchen und geben Sie ein neues Verzeichnis an.",
      u"El programa de instalación instalará Tavlix en su ordenador, en el directorio indicado "
      u"abajo.\n\n"
      u"Si está de acuerdo, haga clic con el botón izquierdo del ratón en el botón Próximo.\n\n"
      u"Si desea instalar Tavlix en otro directorio, haga clic en el botón Examinar para "
      u"indicar un directorio nuevo.",
      u"The setup program will install Tavlix on your computer, in the folder shown below.\n\n"
      u"If you are satisfied with this, just click the Next button with the left mouse "
      u"button.\n\n"
      u"If you want to install Tavlix in another folder, click the Browse button to choose a "
      u"new folder."}},

    {&EditionTexts::chooserCaption,
     {u"Vælg bibliotek", u"Bibliothek wählen", u"Elija un directorio", u"Choose directory"}},
    {&EditionTexts::ok, {u"&OK", u"&OK", u"&Aceptar", u"&OK"}},
    {&EditionTexts::chooserCancel, {u"&Annuller", u"&Abbrechen", u"&Cancelar", u"&Cancel"}},
    {&EditionTexts::chooserText,
     {u"Du skal nu angive hvor på din harddisk, du ønsker at Tavlix skal installeres.",
      u"Geben Sie nun an, wo auf Ihrer Festplatte Tavlix installiert werden soll.",
      u"Indique ahora en qué lugar de su disco duro desea instalar Tavlix.",
      u"Now choose where on your hard disk you want Tavlix to be installed."}},
    {&EditionTexts::pathLabel, {u"Sti:", u"Pfad:", u"Ruta:", u"Path:"}},
    {&EditionTexts::folderLabel,
     {u"Kryds og Tværs mappe:", u"Rätsel-Ordner:", u"Carpeta de crucigramas:",
      u"Crossword folder:"}},
    {&EditionTexts::directoryLabel,
     {u"Bibliotek:", u"Verzeichnis:", u"Directorio:", u"Directory:"}},
    {&EditionTexts::driveLabel, {u"Drev:", u"Laufwerk:", u"Unidad:", u"Drive:"}},
    {&EditionTexts::freeLabel,
     {u"Plads til rådighed:", u"Verfügbarer Platz:", u"Espacio disponible:", u"Space available:"}},
    {&EditionTexts::plenty, {u"Rigeligt", u"Genug", u"Suficiente", u"Enough"}},

    {&EditionTexts::setupTypeCaption,
     {u"Type af installation", u"SETUP Type", u"Tipo de instalación", u"Setup Type"}},
    {&EditionTexts::setupTypeGroup,
     {u"Vælg installation", u"Installation wählen", u"Elija la instalación",
      u"Choose installation"}},
    {&EditionTexts::typical, {u"Typisk", u"Standard", u"Típica", u"Typical"}},
    {&EditionTexts::custom, {u"Selvvalgt", u"Benutzerdefiniert", u"Personalizada", u"Custom"}},
    {&EditionTexts::compact, {u"Kompakt", u"Kompakt", u"Compacta", u"Compact"}},
    {&EditionTexts::typicalDescription,
     {u"Her installerer du programmerne med standard opsætning. Dette anbefales for de fleste.",
      u"Die Programme werden mit den Standardeinstellungen installiert. Für die meisten "
      u"Benutzer empfohlen.",
      u"Los programas se instalan con la configuración estándar. Se recomienda para la mayoría "
      u"de los usuarios.",
      u"The programs are installed with the standard settings. Recommended for most users."}},
    {&EditionTexts::customDescription,
     {u"Her kan du selv vælge hvordan programmerne installeres. Dette anbefales kun for "
      u"rutinerede brugere.",
      u"Sie bestimmen selbst, wie die Programme installiert werden. Nur für erfahrene Benutzer "
      u"empfohlen.",
      u"Usted mismo elige cómo se instalan los programas. Se recomienda sólo para usuarios "
      u"expertos.",
      u"You choose yourself how the programs are installed. Recommended for experienced users "
      u"only."}},
    {&EditionTexts::compactDescription,
     {u"Her installerer du programmerne så der optages mindst mulig plads på harddisken.",
      u"Die Programme werden so installiert, dass sie möglichst wenig Platz auf der Festplatte "
      u"belegen.",
      u"Los programas se instalan ocupando el menor espacio posible en el disco duro.",
      u"The programs are installed so that they take up as little space as possible on the "
      u"hard disk."}},
    {&EditionTexts::setupTypeBrowse,
     {u"B&rowse...", u"Durch&suchen...", u"E&xaminar...", u"B&rowse..."}},
    {&EditionTexts::neededLabel,
     {u"Plads nødvendig:", u"Benötigter Platz:", u"Espacio necesario:", u"Space required:"}},
    {&EditionTexts::totalLabel,
     {u"Plads på harddisk ialt:", u"Platz auf der Festplatte insgesamt:",
      u"Espacio total en el disco duro:", u"Total space on hard disk:"}},

    {&EditionTexts::programsCaption,
     {u"Vælg programmer", u"SETUP wählen", u"Seleccione los programas", u"Select programs"}},
    {&EditionTexts::programsText,
     {u"Vælg de programmer du ønsker at installere:",
      u"Wählen Sie die Programme, die Sie installieren möchten:",
      u"Seleccione los programas que desea instalar:",
      u"Select the programs you want to install:"}},
    {&EditionTexts::solver, {u"Løser", u"Löser", u"Solucionador", u"Solver"}},
    {&EditionTexts::builder, {u"Bygger", u"Generator", u"Generador", u"Builder"}},
    {&EditionTexts::drawer, {u"Vorkel", u"Vorkel", u"Vorkel", u"Vorkel"}},
    {&EditionTexts::compactInstallation,
     {u"Kompakt installation:", u"Kompakte Installation:", u"Instalación compacta:",
      u"Compact installation:"}},
    {&EditionTexts::mainLanguageLabel,
     {u"Programmets hovedsprog:", u"Hauptsprache des Programms:", u"Idioma principal del programa:",
      u"Main language of the program:"}},
    {&EditionTexts::helpLanguageLabel,
     {u"Sprog for hjælpefiler:", u"Sprache der Hilfedateien:", u"Idioma de los archivos de ayuda:",
      u"Language of the help files:"}},
    {&EditionTexts::dictionaryLanguageLabel,
     {u"Primært sprog for ordbog:", u"Hauptsprache des Wörterbuchs:",
      u"Idioma principal del diccionario:", u"Main language of the dictionary:"}},

    {&EditionTexts::folderCaption,
     {u"Vælg Program Mappe", u"SETUP Name der Programmgruppe",
      u"Seleccione el nombre del grupo de programas", u"Select Program Folder"}},
    {&EditionTexts::defaultGroup, {u"Kryds og Tværs", u"Rätsel", u"Crucigrama", u"Crossword"}},
    {&EditionTexts::folderText,
     {u"Installations-programmet vil oprette program ikoner i program mappen angivet nedenfor. "
      u"Hvis du er tilfreds hermed så klik med venstre museknap på Fortsæt-knappen.\n\n"
      u"Ellers kan du indtaste et nyt navn på program mappen, eller du kan vælge en fra "
      u"nedenstående liste over eksisterende program mapper.",
      u"Das Installationsprogramm legt die Programmsymbole in der unten angegebenen "
      u"Programmgruppe an. Wenn Sie damit einverstanden sind, klicken Sie mit der linken "
      u"Maustaste auf Weiter.\n\n"
      u"Sie können auch einen neuen Namen für die Programmgruppe eingeben oder eine aus der "
      u"Liste der vorhandenen Programmgruppen wählen.",
      u"El programa de instalación creará los iconos de los programas en el grupo de programas "
      u"indicado abajo. Si está de acuerdo, haga clic con el botón izquierdo del ratón en el "
      u"botón Próximo.\n\n"
      u"Si no, puede escribir un nombre nuevo para el grupo de programas, o elegir uno de la "
      u"lista de grupos de programas existentes.",
      u"The setup program will create program icons in the program folder shown below. If you "
      u"are satisfied with this, click the Next button with the left mouse button.\n\n"
      u"Otherwise you can type a new name for the program folder, or choose one from the list "
      u"of existing program folders below."}},
    {&EditionTexts::programFolderLabel,
     {u"Program Mappe:", u"Programmgruppe:", u"Grupo de programas:", u"Program Folder:"}},
    {&EditionTexts::existingFoldersLabel,
     {u"Eksisterende Program Mapper:", u"Vorhandene Programmgruppen:",
      u"Grupos de programas existentes:", u"Existing Program Folders:"}},

    {&EditionTexts::summaryCaption,
     {u"Færdiggør Installation", u"SETUP fertig zur Installation", u"Comienza copias de archivos",
      u"Start Copying Files"}},
    {&EditionTexts::summaryText,
     {u"Installations-programmet er nu klar til at færdiggøre installationen. Hvis du ønsker at "
      u"ændre de valgte indstillinger, så klik med venstre museknap på Tilbage-knappen. Hvis du "
      u"tilfreds med de valgte indstillinger, skal du klikke med musen på Fortsæt-knappen.",
      u"Das Installationsprogramm ist jetzt bereit, die Installation abzuschließen. Wenn Sie die "
      u"gewählten Einstellungen ändern möchten, klicken Sie mit der linken Maustaste auf "
      u"Zurück. Wenn Sie mit den gewählten Einstellungen zufrieden sind, klicken Sie auf Weiter.",
      u"El programa de instalación está listo para terminar la instalación. Si desea cambiar las "
      u"opciones elegidas, haga clic con el botón izquierdo del ratón en el botón Atrás. Si está "
      u"de acuerdo con las opciones elegidas, haga clic en el botón Próximo.",
      u"The setup program is now ready to complete the installation. If you want to change the "
      u"chosen settings, click the Back button with the left mouse button. If you are satisfied "
      u"with the chosen settings, click the Next button."}},
    {&EditionTexts::summarySettings,
     {u"Valgte indstillinger:", u"Gewählte Einstellungen:", u"Opciones elegidas:",
      u"Chosen settings:"}},
    {&EditionTexts::summaryTypeHeading,
     {u"Installations type:", u"Installationsart:", u"Tipo de instalación:", u"Setup type:"}},
    {&EditionTexts::summaryFolderHeading,
     {u"Installeres i biblioteket:", u"Wird installiert im Verzeichnis:",
      u"Se instala en el directorio:", u"Installed in the folder:"}},
    {&EditionTexts::summaryGroupHeading,
     {u"Programikoner lægges i folderen:", u"Programmsymbole in der Gruppe:",
      u"Iconos de programa en el grupo:", u"Program icons go into the folder:"}},

    {&EditionTexts::copyingCaption,
     {u"Installations-processen er i gang", u"SETUP ist gestartet",
      u"El programa de instalación está copiando archivos", u"The Setup program is copying files"}},
    {&EditionTexts::copyingText,
     {u"Vent venligst mens Tavlix er ved at blive installeret på din computer (det kan tage op "
      u"til 15-20 minutter).",
      u"Bitte warten Sie, während Tavlix auf Ihrem Computer installiert wird (das kann bis zu "
      u"15-20 Minuten dauern).",
      u"Espere por favor mientras Tavlix se instala en su ordenador (puede tardar hasta 15-20 "
      u"minutos).",
      u"Please wait while Tavlix is being installed on your computer (this may take up to 15-20 "
      u"minutes)."}},
    {&EditionTexts::completeCaption,
     {u"Installationen er fuldendt", u"SETUP ist fertig", u"Instalación terminada",
      u"Setup complete"}},
    {&EditionTexts::finish, {u"&Afslut", u"&Beenden", u"&Terminar", u"&Finish"}},
    {&EditionTexts::completeText,
     {u"Tavlix er nu installeret på din computer.\n\n"
      u"Du kan starte Kryds og Tværs programmerne ved at dobbelt-klikke med venstre museknap på "
      u"en af nye ikoner, der nu er installeret.\n\n\n\n"
      u"Klik med musen på Afslut-knappen for at afslutte installations-programmet.",
      u"Tavlix ist jetzt auf Ihrem Computer installiert.\n\n"
      u"Sie können die Rätselprogramme starten, indem Sie mit der linken Maustaste auf eines der "
      u"neuen Symbole doppelklicken, die jetzt installiert sind.\n\n\n\n"
      u"Klicken Sie auf Beenden, um das Installationsprogramm zu verlassen.",
      u"Tavlix está instalado en su ordenador.\n\n"
      u"Puede iniciar los programas de crucigramas haciendo doble clic con el botón izquierdo "
      u"del ratón en uno de los nuevos iconos que se han instalado.\n\n\n\n"
      u"Haga clic en el botón Terminar para salir del programa de instalación.",
      u"Tavlix is now installed on your computer.\n\n"
      u"You can start the crossword programs by double-clicking one of the new icons that have "
      u"now been installed with the left mouse button.\n\n\n\n"
      u"Click the Finish button to leave the setup program."}},

    {&EditionTexts::exitCaption,
     {u"Afbryd installationen", u"SETUP abbrechen", u"Salida de la instalación", u"Exit Setup"}},
    {&EditionTexts::resume, {u"&Fortsæt", u"&Weiter", u"&Continuar", u"&Resume"}},
    {&EditionTexts::exit, {u"&Afslut", u"&Beenden", u"&Salir", u"E&xit Setup"}},
    {&EditionTexts::exitText,
     {u"Installationen af Tavlix er ikke færdig. Hvis du forlader installations programmet nu, "
      u"vil du ikke kunne bruge Tavlix.\n\n"
      u"Hvis du forlader installationen, kan du altid vende tilbage på et senere tidspunkt, for "
      u"at færdiggøre installaionen af Tavlix.\n\n"
      u"Klik med venstre museknap på Fortsæt-knappen for at fortsætte installationen. Klik på "
      u"Afslut-knappen for at forlade installations-programmet.",
      u"Die Installation von Tavlix ist nicht abgeschlossen. Wenn Sie das "
      u"Installationsprogramm jetzt verlassen, können Sie Tavlix nicht benutzen.\n\n"
      u"Wenn Sie die Installation verlassen, können Sie jederzeit später zurückkehren, um die "
      u"Installation von Tavlix abzuschließen.\n\n"
      u"Klicken Sie mit der linken Maustaste auf Weiter, um die Installation fortzusetzen. "
      u"Klicken Sie auf Beenden, um das Installationsprogramm zu verlassen.",
      u"La instalación de Tavlix no ha terminado. Si sale ahora del programa de instalación, no "
      u"podrá usar Tavlix.\n\n"
      u"Si sale de la instalación, siempre podrá volver más tarde para terminar la instalación "
      u"de Tavlix.\n\n"
      u"Haga clic con el botón izquierdo del ratón en el botón Continuar para seguir con la "
      u"instalación. Haga clic en el botón Salir para salir del programa de instalación.",
      u"The installation of Tavlix is not finished. If you leave the setup program now, you "
      u"will not be able to use Tavlix.\n\n"
      u"If you leave the installation, you can always come back later to complete the "
      u"installation of Tavlix.\n\n"
      u"Click the Resume button with the left mouse button to continue the installation. Click "
      u"the Exit Setup button to leave the setup program."}},

    {&EditionTexts::notEnoughSpace,
     {u"Der er ikke nok plads på det angivne drev, til at installere de valgte programmer.\n\n"
      u"Vælg derfor kompakt installation, eller angiv et drev med mere fri plads.",
      u"Auf dem angegebenen Laufwerk ist nicht genug Platz, um die gewählten Programme zu "
      u"installieren.\n\n"
      u"Wählen Sie deshalb die kompakte Installation, oder geben Sie ein Laufwerk mit mehr "
      u"freiem Platz an.",
      u"No hay espacio suficiente en la unidad indicada para instalar los programas "
      u"elegidos.\n\n"
      u"Elija por eso la instalación compacta, o indique una unidad con más espacio libre.",
      u"There is not enough space on the chosen drive to install the selected programs.\n\n"
      u"Choose the compact installation, or choose a drive with more free space."}},
    {&EditionTexts::chooseProgram,
     {u"Du skal vælge mindst et program, som du vil installere inden du kan gå videre.",
      u"Sie müssen mindestens ein Programm zur Installation wählen, bevor Sie fortfahren können.",
      u"Debe elegir al menos un programa para instalar antes de continuar.",
      u"You must select at least one program to install before you can continue."}},
};

// The language boxes list the edition's own language first, then English.
struct LanguageName {
    // The name shown in the box, written in the language of the edition whose row holds it, so the
    // Danish row calls German "Tysk" and the German row calls Danish "Dänisch".
    const char16_t* name;
    // The Windows primary language number the entry stands for, one of the Language values, copied
    // unchanged into LanguageEntry::code.
    int code;
};

// One row per edition in kEditions order, so kLanguages[1] is the German edition's list. Each row
// names all four languages once. The edition's own language comes first; in the three non-English
// rows English comes second, while the English row goes on with German, Spanish and Danish. The
// extra braces are needed because std::array wraps a plain array: one brace opens the std::array,
// one its inner array, and one each LanguageName.
const std::array<std::array<LanguageName, 4>, 4> kLanguages = {{
    {{{u"Dansk", Danish}, {u"Engelsk", English}, {u"Tysk", German}, {u"Spansk", Spanish}}},
    {{{u"Deutsch", German}, {u"Englisch", English}, {u"Spanisch", Spanish}, {u"Dänisch", Danish}}},
    {{{u"Castellano", Spanish}, {u"Inglés", English}, {u"Alemán", German}, {u"Danés", Danish}}},
    {{{u"English", English}, {u"German", German}, {u"Spanish", Spanish}, {u"Danish", Danish}}},
}};

// Gathers the texts of one edition. column must be 0 to 3, since std::array's operator[] does not
// check it and both tables have exactly four columns. For column 2, every field gets its Spanish
// text, and languages becomes Castellano 10, Inglés 9, Alemán 7, Danés 6, in that order.
EditionTexts build(std::size_t column) {
    // Starts from default-constructed fields, so languages is empty before the loop appends to it,
    // and each call yields an object independent of the others.
    EditionTexts texts;
    for (const Row& row : kRows)
        texts.*row.member = QString::fromUtf16(row.text[column]);
    // Appends in table order, which is the order the language boxes list the entries, with the
    // edition's own language first.
    for (const LanguageName& language : kLanguages[column])
        texts.languages.append({QString::fromUtf16(language.name), language.code});
    // Returned by value into the static array that editionTexts fills once.
    return texts;
}

} // namespace

// Maps a language code to its edition column and returns that edition's texts. For example, 7
// gives column 1, German, and 10 gives column 2, Spanish. 12 has no edition, so textLanguage turns
// it into 9 and the loop stops at column 3, English.
const EditionTexts& editionTexts(int language) {
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe. All four editions are built then, so later calls only search,
    // and switching editions rebuilds nothing. The order of the build calls must match kEditions,
    // because the loop below returns all[column] for the column it finds there.
    static const std::array<EditionTexts, 4> all = {build(0), build(1), build(2), build(3)};
    // Without this mapping a code such as 0 or 12 would match no column. After it, the code is one
    // of 6, 7, 9 or 10, all of which kEditions holds.
    const int code = textLanguage(language);
    // A linear search over the four edition codes; the column found is also the index into all,
    // since both follow the same order.
    for (std::size_t column = 0; column < kEditions.size(); ++column)
        if (kEditions[column] == code)
            return all[column];
    // Not reached with the present textLanguage, which only yields codes that kEditions holds. Any
    // other code would get English, the last column.
    return all.back();
}

// Reads editionLanguage() on every call, so after setEditionLanguage the next call returns the
// other edition. A reference taken before the switch still refers to the earlier edition's object,
// which stays alive, so code that keeps such a reference goes on showing the earlier texts.
const EditionTexts& texts() {
    return editionTexts(editionLanguage());
}

} // namespace installer
