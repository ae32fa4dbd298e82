/*
 * Holds the main menu and the toolbar as fixed tables, each built once on first use and returned
 * by reference. A popup's first item also fixes its status-bar hint, because Popup::hintId
 * subtracts one from that item's command number and StringTable keeps the popup hints under those
 * numbers. A toolbar entry with command 0 is a gap, not a button.
 */
#include "MenuTable.h"

#include "CommandIds.h"

using namespace Qt::StringLiterals;

namespace MenuTable {

// The static list is built on the first call and lives for the rest of the run, so the returned
// reference stays valid.
const QList<Popup>& mainMenu() {
    // Item order inside a popup matters: Filer starts with FileNew 24331, so its hint is 24330.
    // Putting another item first would make hintId look up a different number.
    static const QList<Popup> menu = {
        {u"&Filer"_s,
         {{Cmd::FileNew, u"&Ny"_s},
          {Cmd::FileOpen, u"Å&bne..."_s},
          {Cmd::FileClose, u"&Luk"_s},
          {Cmd::FileSave, u"&Gem"_s},
          {Cmd::FileSaveAs, u"Gem &som..."_s},
          {Cmd::Undo, u"&Fortryd\tCtrl+Z"_s},
          {Cmd::Redo, u"G&entag\tCtrl+Y"_s},
          {Cmd::PrintPreview, u"Print Pre&view..."_s},
          {Cmd::Print, u"&Print..."_s},
          {Cmd::PrintSetup, u"P&rint Opsæt..."_s},
          {Cmd::Exit, u"Ud\tAlt+F4"_s}}},
        {u"&Vis"_s,
         {{Cmd::ShowSolution, u"Se/Gem &Løsning"_s},
          {Cmd::ShowAllSolutions, u"Se/Gem &alle Løsninger"_s},
          {Cmd::Zoom, u"&Zoom.."_s},
          {Cmd::GeneralZoom, u"Generel &Zoom %"_s}}},
        {u"Form&at"_s,
         {{Cmd::ClueFont, u"Sæt &Font "_s},
          {Cmd::ClueSqueeze, u"M&as Font"_s},
          {Cmd::LetterWeight, u"Bogstavstykkelse"_s},
          {Cmd::SolutionFont, u"&Font i løsning"_s},
          {Cmd::ArrowPenWidth, u"&Pil-tykkelse"_s},
          {Cmd::GridPenWidth, u"&Streg-tykkelse"_s},
          {Cmd::CentreClues, u"&Midtstil Tekst"_s},
          {Cmd::Size, u"&Størrelse"_s},
          {Cmd::StartSize, u"Start Størrelse"_s},
          {Cmd::Transpose, u"&Drej 90 grader"_s},
          {Cmd::Squeeze, u"S&qeeze..."_s}}},
        {u"E&kstra"_s,
         {{Cmd::SaveImage, u"&Gem som image"_s},
          {Cmd::BackgroundColour, u"&Baggrundsfarve"_s},
          {Cmd::Series, u"Se&rie IMG-filer"_s},
          {Cmd::WebFiles, u"&Internet filer"_s},
          {Cmd::CheckWords, u"&Tjek ord i kryds"_s},
          {Cmd::WordBase, u"&Ordbase"_s},
          {Cmd::WordBaseInformation, u"&Information"_s},
          {Cmd::DeleteListNames, u"Opsæt &filnavne"_s},
          {Cmd::SaveSettings, u"Gem Op&sætning"_s}}},
        {u"&Window"_s,
         {{Cmd::Cascade, u"&Cascade"_s},
          {Cmd::Tile, u"&Del vindue"_s},
          {Cmd::ArrangeIcons, u"Arranger &Icons"_s},
          {Cmd::CloseAll, u"&Luk alle"_s}}},
        {u"&Hjælp"_s, {{Cmd::HelpContents, u"&Indhold"_s}, {Cmd::About, u"&Om vorkelen..."_s}}},
    };
    return menu;
}

// Each picture number equals its command number except for ShowSolution, which uses
// SolutionPicture 23. That is the number toolbarIcon in ResourceArt paints the letter-and-eye
// picture for.
const QList<ToolbarEntry>& toolbar() {
    // Separator widths 6, 12 and 40 are in units. Two separators may follow each other, as the 12
    // and then 6 after Zoom do.
    static const QList<ToolbarEntry> entries = {
        {Cmd::FileNew, Cmd::FileNew, 0},
        {Cmd::FileOpen, Cmd::FileOpen, 0},
        {Cmd::FileSave, Cmd::FileSave, 0},
        {0, 0, 6},
        {Cmd::ShowSolution, Cmd::SolutionPicture, 0},
        {0, 0, 6},
        {Cmd::Zoom, Cmd::Zoom, 0},
        {0, 0, 12},
        {0, 0, 6},
        {Cmd::Print, Cmd::Print, 0},
        {Cmd::PrintPreview, Cmd::PrintPreview, 0},
        {0, 0, 6},
        {Cmd::HelpContents, Cmd::HelpContents, 0},
        {0, 0, 40},
    };
    return entries;
}

} // namespace MenuTable
