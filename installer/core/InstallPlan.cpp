/*
 * Builds, per language or edition, the tables of medium and installed file names that the
 * installation run copies for the solver, the builder and the drawing program, plus the shortcut
 * texts and the package language folder. Each plan function fills a plain struct from fixed names
 * and returns it by value, so callers rebuild a plan wherever they need one. The helpers in the
 * unnamed namespace expand numbered series and per-language names. sameNames pairs a name with
 * itself wherever the installed file keeps its medium name. The order inside each list is the
 * order the files are copied in.
 */
#include "InstallPlan.h"

#include "Edition.h"

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// Gives stem, the counter padded with zeros to two digits, then suffix, for 1 through count. For
// example, numbered("skab", 23, ".skb") yields skab01.skb up to skab23.skb, and a count of zero or
// less yields an empty list.
QStringList numbered(const QString& stem, int count, const QString& suffix) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(stem + u"%1"_s.arg(i, 2, 10, QChar(u'0')) + suffix);
    return names;
}

// The data file comes before its index. checkAndAsk takes the first entry as the word file it asks
// about, so this order must hold. Danish and German share one pair, and every language but Spanish
// falls back to the xwords pair.
QStringList wordFileNames(int drawerLanguage) {
    switch (drawerLanguage) {
    case Danish:
    case German:
        return {u"ordfil.dat"_s, u"ordfil.idx"_s};
    case Spanish:
        return {u"palabras.dat"_s, u"palabras.idx"_s};
    default:
        return {u"xwords.dat"_s, u"xwords.idx"_s};
    }
}

QString drawerFolderName(int drawerLanguage) {
    return byLanguage(drawerLanguage, u"Vorkel"_s, u"Zeichner"_s, u"Dibujante"_s, u"Designer"_s);
}

// The Danish and German builders' own files: program, help, four templates
// of the language, the shared settings file and the language's own one,
// made from its template.
QList<PlanFile> builderLanguageFiles(const BuilderPlan& p, const QString& language) {
    // Reads p.program, p.help and p.settingsFile, so builderPlan must set them before calling.
    // With "dk" the templates are dk01.skb to dk04.skb, and mobardk.in_ is installed as
    // mobardk.ini.
    QList<PlanFile> files = sameNames({p.program, p.help});
    files += sameNames(numbered(language, 4, u".skb"_s));
    files +=
        {{u"mobar.ini"_s, u"mobar.ini"_s}, {u"mobar"_s + language + u".in_"_s, p.settingsFile}};
    return files;
}

} // namespace

// Keeps the order of the names and any duplicates; an empty list gives an empty result.
QList<PlanFile> sameNames(const QStringList& names) {
    QList<PlanFile> files;
    for (const QString& name : names)
        files.append({name, name});
    return files;
}

// Only the folder name, the word file pair, the picture names and the progress steps depend on the
// language. The program, help, settings and library names are the same in every language.
DrawerPlan drawerPlan(int drawerLanguage) {
    DrawerPlan p;
    p.folderName = drawerFolderName(drawerLanguage);
    p.program = u"Vorkel.exe"_s;
    p.help = u"Vorkel.chm"_s;
    // The drawing program opens its settings and code tables under these
    // names from its working folder, and a Linux folder tells case apart.
    p.settingsFile = u"Vorkel.ini"_s;
    p.beforeWordFile = sameNames({p.program, p.help, u"kryds.class"_s, u"bmpchooser.dll"_s});
    // The .in_ template lands under the settings name, which appendSettings later extends with the
    // Pix= line. The other renamed targets differ from their sources only in letter case.
    p.beforeWordFile +=
        {{u"grammar.hac"_s, u"Grammar.HAC"_s},   {u"synkilde.hac"_s, u"Synkilde.HAC"_s},
         {u"ordkilde.hac"_s, u"Ordkilde.HAC"_s}, {u"wordbase.dll"_s, u"wordbase.dll"_s},
         {u"vorkel.in_"_s, p.settingsFile},      {u"gempoint.cnf"_s, u"Gempoint.cnf"_s}};
    p.wordFile = sameNames(wordFileNames(drawerLanguage));
    p.afterWordFile =
        sameNames({u"primero.ktd"_s, u"Bds52f.dll"_s, u"Cw3220.dll"_s, u"Cw3230.dll"_s,
                   u"Owl52f.dll"_s, u"Bwcc.dll"_s, u"Owl52.dll"_s, u"Bw320007.dll"_s,
                   u"prueba.ktd"_s, u"Bw320009.dll"_s, u"Bw32000c.dll"_s, u"Bwcc32.dll"_s});
    const bool danish = drawerLanguage == Danish;
    p.picturesFolderName = danish ? u"Billeder"_s : u"Bmps"_s;
    const QString medium = danish ? u"BMPS\\"_s : u"Bmps\\"_s;
    const QString installed = p.picturesFolderName + u'\\';
    for (const QString& sub : {u"A\\"_s, u"B\\"_s, u"C\\"_s})
        p.pictureFolders.append({medium + sub, installed + sub});
    p.pictureExtensions = {medium + u"bmps.ext"_s, installed + u"bmps.ext"_s};
    p.helpPages = {u"help\\"_s, u"help\\"_s};
    // installDrawer moves the bar by this many steps after the word file, on top of the five
    // before it, and by neither amount when the word file is skipped.
    p.progressStepsAfterWordFile = drawerLanguage == Spanish ? 10 : 5;
    p.sharedLibraries = {u"bmpchooser.dll"_s, u"wordbase.dll"_s, u"Bw320007.dll"_s,
                         u"Bw320009.dll"_s,   u"Bw32000c.dll"_s, u"Bds52f.dll"_s,
                         u"Cw3220.dll"_s,     u"Cw3230.dll"_s,   u"Owl52.dll"_s,
                         u"Owl52f.dll"_s,     u"Bwcc.dll"_s,     u"Bwcc32.dll"_s,
                         u"Bw3220.dll"_s};
    return p;
}

BuilderPlan builderPlan(int generatorLanguage) {
    BuilderPlan p;
    p.commonTemplates = numbered(u"skab"_s, 23, u".skb"_s);
    p.commonFiles = QStringList{u"ordliste.txt"_s, u"navneliste.txt"_s};
    // An empty suffix yields model01 to model06, each expanded to its .skb, .ktd and .vej files:
    // eighteen names after the two word lists.
    for (const QString& model : numbered(u"model"_s, 6, QString()))
        p.commonFiles += {model + u".skb"_s, model + u".ktd"_s, model + u".vej"_s};
    p.commonFiles += {u"tom.skb"_s, u"stopord.txt"_s, u"bygger.par"_s, u"vej.par"_s};
    p.runtimeLibraries = {u"Bw320007.dll"_s, u"Bw320009.dll"_s, u"Bw32000c.dll"_s, u"Bwcc32.dll"_s,
                          u"cw3220.dll"_s,   u"Bds52f.dll"_s,   u"Bwcc.dll"_s,     u"Cw3230.dll"_s,
                          u"Owl52.dll"_s,    u"Owl52f.dll"_s};
    p.sharedLibraries = {u"Bw320007.dll"_s, u"Bw320009.dll"_s, u"Bw32000c.dll"_s,
                         u"Bds52f.dll"_s,   u"Bwcc.dll"_s,     u"Cw3230.dll"_s,
                         u"Owl52.dll"_s,    u"Owl52f.dll"_s,   u"Bwcc32.dll"_s};
    // These folder choices test for an exact Danish value, whereas the switch below goes by
    // textLanguage of the same value. Builders that are not Danish use Skabelon and Walk.
    const bool danish = generatorLanguage == Danish;
    p.modelFolder = danish ? PlanFolder{u"Model\\"_s, u"Model\\"_s}
                           : PlanFolder{u"Skabelon\\"_s, u"Skabelon\\"_s};
    p.walkFolder =
        danish ? PlanFolder{u"Vej\\"_s, u"Vej\\"_s} : PlanFolder{u"Walk\\"_s, u"Walk\\"_s};

    switch (textLanguage(generatorLanguage)) {
    case Danish:
        p.folderName = u"Bygger"_s;
        p.program = u"mobar.exe"_s;
        p.help = u"Bygger.chm"_s;
        p.settingsFile = u"mobardk.ini"_s;
        // builderLanguageFiles reads program, help and settingsFile, which is why each case
        // assigns those three first.
        p.languageFiles = builderLanguageFiles(p, u"dk"_s);
        p.storeFolder = {u"DK\\Lager\\"_s, u"Lager\\"_s};
        p.dictionaries = {u"dansk.dic"_s, u"navne.dic"_s, u"steder.dic"_s, u"fagord.dic"_s};
        break;
    case German:
        p.folderName = u"Builder"_s;
        p.program = u"mobarde.exe"_s;
        p.help = u"bauern.chm"_s;
        p.settingsFile = u"mobarde.ini"_s;
        p.languageFiles = builderLanguageFiles(p, u"de"_s);
        p.storeFolder = {u"D\\Lagern\\"_s, u"Lagern\\"_s};
        p.dictionaries = {u"deutsch.dic"_s, u"namen.dic"_s,  u"orte.dic"_s,
                          u"fach.dic"_s,    u"verben.dic"_s, u"fremd.dic"_s};
        break;
    case Spanish:
        p.folderName = u"Construc"_s;
        p.program = u"construc.exe"_s;
        p.help = u"construc.chm"_s;
        p.settingsFile = u"mobare.ini"_s;
        // The Spanish builder has no language templates. Besides mobar.ini it copies mobares.ini
        // unchanged and installs mobare.in_ as mobare.ini.
        p.languageFiles = {{u"mobar.ini"_s, u"mobar.ini"_s},
                           {u"mobare.in_"_s, p.settingsFile},
                           {u"mobares.ini"_s, u"mobares.ini"_s},
                           {p.program, p.program},
                           {p.help, p.help}};
        p.storeFolder = {u"Es\\Magasin\\"_s, u"Magasin\\"_s};
        p.dictionaries = {u"espanol.dic"_s, u"nombres.dic"_s, u"lugares.dic"_s, u"tecnico.dic"_s,
                          u"verbos.dic"_s};
        break;
    default:
        p.folderName = u"Builder"_s;
        p.program = u"builder.exe"_s;
        p.help = u"Builder.chm"_s;
        p.settingsFile = u"mobarus.ini"_s;
        // Unlike the Danish and German lists, this one has no mobar.ini and puts the help file
        // before the program; its templates are us01.skb to us04.skb.
        p.languageFiles = sameNames({p.help, p.program});
        p.languageFiles.append({u"mobarus.in_"_s, p.settingsFile});
        p.languageFiles += sameNames(numbered(u"us"_s, 4, u".skb"_s));
        p.storeFolder = {u"Us\\Store\\"_s, u"Store\\"_s};
        p.dictionaries = {u"english.dic"_s, u"names.dic"_s, u"places.dic"_s, u"technic.dic"_s};
        break;
    }
    return p;
}

SolverPlan solverPlan(int edition, int helpLanguage) {
    SolverPlan p;
    p.folderName = u"Zolvi"_s;
    // The medium holds zolvi.exe in every edition. Only the exact Spanish edition value installs
    // it as Solucion.exe, and the program shortcut points at the target name.
    p.program = {u"zolvi.exe"_s, edition == Spanish ? u"Solucion.exe"_s : u"zolvi.exe"_s};
    // The help file follows the separately chosen help language, compared exactly, while the data
    // list below goes by textLanguage of the edition.
    switch (helpLanguage) {
    case Danish:
        p.help = u"Loser.chm"_s;
        break;
    case German:
        p.help = u"Raetsel.chm"_s;
        break;
    case Spanish:
        p.help = u"Solucion.chm"_s;
        break;
    default:
        p.help = u"Zolvi.chm"_s;
        break;
    }
    switch (textLanguage(edition)) {
    case Danish:
        p.data = {u"dansk.cff"_s, u"dansk.ccf"_s, u"navne.cff"_s};
        break;
    case German:
        // German lists six data files, adding the .ccf companion of namen and the orte pair, where
        // the other branches list three.
        p.data = {u"deutsch.cff"_s, u"deutsch.ccf"_s, u"namen.cff"_s,
                  u"namen.ccf"_s,   u"orte.cff"_s,    u"orte.ccf"_s};
        break;
    case Spanish:
        p.data = {u"espanol.cff"_s, u"espanol.ccf"_s, u"nombres.cff"_s};
        break;
    default:
        p.data = {u"english.cff"_s, u"english.ccf"_s, u"names.cff"_s};
        break;
    }
    return p;
}

// The braces fill ShortcutTexts by position, so each list must keep the struct's field order:
// solver, builder, then drawing program, each as title, description and help title, with the
// drawing program's help description last. Reordering the struct's fields would swap the texts
// without any error.
ShortcutTexts shortcutTexts(int edition) {
    switch (textLanguage(edition)) {
    case Danish:
        return {u"Løser"_s,
                u"Ord finder"_s,
                u"Hjælp til Løseren"_s,
                u"Bygger"_s,
                u"Generator"_s,
                u"Hjælp til Byggeren"_s,
                u"Vorkel"_s,
                u"Designer"_s,
                u"Hjælp til Vorkelen"_s,
                u"Hjælp til Vorkel-programmet"_s};
    case German:
        return {u"Löser"_s,
                u"Wort finder"_s,
                u"Hilfe für Löser"_s,
                u"Generator"_s,
                u"Generator"_s,
                u"Hilfe für Generator"_s,
                u"Vorkel"_s,
                u"Designer"_s,
                u"Hilfe für Vorkel"_s,
                u"Hilfe für das Zeichenprogramm Vorkel"_s};
    case Spanish:
        return {u"El Solucionador"_s,
                u"Buscar palabras"_s,
                u"Ayuda para El Solucionador"_s,
                u"El Constructor"_s,
                u"Generador"_s,
                u"Ayuda para El Constructor"_s,
                u"Vorkel"_s,
                u"Diseñador"_s,
                u"Ayuda para Vorkel"_s,
                u"Ayuda para el programa de dibujo Vorkel"_s};
    default:
        return {u"Zolvi"_s,
                u"Find words"_s,
                u"Help for the Zolvi"_s,
                u"Builder"_s,
                u"Generator"_s,
                u"Help for the Builder"_s,
                u"Vorkel"_s,
                u"Designer"_s,
                u"Help for Vorkel"_s,
                u"Help for the drawing program Vorkel"_s};
    }
}

QString packageLanguageFolder(int edition) {
    return byLanguage(edition, u"da"_s, u"de"_s, u"es"_s, u"en"_s);
}

} // namespace installer
