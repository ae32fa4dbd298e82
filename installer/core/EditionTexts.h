#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Every text the installer shows, in the four editions. Paragraphs of the
// page texts are separated by one empty line.
namespace installer {

// An installation language as a language box lists it.
struct LanguageEntry {
    QString name;
    int code = 0;
};

struct EditionTexts {
    // The whole installer
    QString applicationTitle; // the task bar's name of the installer
    QString backgroundTitle;  // on the background window
    QString suiteTitle;       // caption of the installer's messages
    QString next;
    QString back;
    QString cancel;
    QString installFolder; // the folder under the base the suite goes into

    // The welcome page
    QString welcomeCaption;
    QString welcomeText;

    // The destination page
    QString destinationCaption;
    QString destinationGroup;
    QString destinationNext;
    QString browse;
    QString destinationText;

    // The directory chooser
    QString chooserCaption;
    QString ok;
    QString chooserCancel;
    QString chooserText;
    QString pathLabel;
    QString folderLabel;
    QString directoryLabel;
    QString driveLabel;
    QString freeLabel;
    QString plenty; // free space beyond what is worth counting

    // The setup-type page
    QString setupTypeCaption;
    QString setupTypeGroup;
    QString typical;
    QString custom;
    QString compact;
    QString typicalDescription;
    QString customDescription;
    QString compactDescription;
    QString setupTypeBrowse;
    QString neededLabel;
    QString totalLabel;

    // The programs page
    QString programsCaption;
    QString programsText;
    QString solver;
    QString builder;
    QString drawer;
    QString compactInstallation;
    QString mainLanguageLabel;
    QString helpLanguageLabel;
    QString dictionaryLanguageLabel;
    QList<LanguageEntry> languages; // in the order the boxes list them

    // The program-folder page
    QString folderCaption;
    QString defaultGroup;
    QString folderText;
    QString programFolderLabel;
    QString existingFoldersLabel;

    // The summary before copying
    QString summaryCaption;
    QString summaryText;
    QString summarySettings;
    QString summaryTypeHeading;
    QString summaryFolderHeading;
    QString summaryGroupHeading;

    // Copying, and the last page
    QString copyingCaption;
    QString copyingText;
    QString completeCaption;
    QString finish;
    QString completeText;

    // The cancel dialog
    QString exitCaption;
    QString resume;
    QString exit;
    QString exitText;

    // Messages
    QString notEnoughSpace;
    QString chooseProgram;

    QStringList setupTypes() const { return {typical, custom, compact}; }
    QStringList setupTypeDescriptions() const {
        return {typicalDescription, customDescription, compactDescription};
    }
};

// The texts of a language code (English for codes without an edition).
const EditionTexts& editionTexts(int language);
// The texts of the edition this installer is (editionLanguage()).
const EditionTexts& texts();

} // namespace installer
