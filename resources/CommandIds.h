#pragma once

// The drawing program's command numbers. They are also the numbers of the
// status-bar hints in the string table and of the toolbar pictures.
namespace Cmd {
enum : int {
    // Filer
    FileNew = 24331,
    FileOpen = 24332,
    FileClose = 24339,
    FileSave = 24333,
    FileSaveAs = 24334,
    PrintPreview = 24340,
    Print = 24337,
    PrintSetup = 24338,
    Exit = 24310,
    // Vis
    ShowSolution = 25443,
    ShowAllSolutions = 25494,
    Zoom = 25492,
    GeneralZoom = 25495,
    // Format
    ClueFont = 51619,
    ClueSqueeze = 11844,
    LetterWeight = 18873,
    SolutionFont = 51688,
    ArrowPenWidth = 11842,
    GridPenWidth = 11843,
    CentreClues = 51692,
    Size = 51683,
    StartSize = 51682,
    Transpose = 51691,
    Squeeze = 51693,
    // Ekstra
    SaveImage = 24326,
    BackgroundColour = 11846,
    Series = 51684,
    WebFiles = 11845,
    CheckWords = 18876,
    WordBase = 51686,
    WordBaseInformation = 51687,
    DeleteListNames = 18875,
    SaveSettings = 51690,
    // Window
    Cascade = 24361,
    Tile = 24362,
    ArrangeIcons = 24364,
    CloseAll = 24365,
    // Hjælp
    HelpContents = 2001,
    HelpOnHelp = 2002,
    About = 2009,
    // Undo and redo, beyond the old program's menu.
    Undo = 24390,
    Redo = 24391,
    // Toolbar picture of "Se/Gem Løsning"
    SolutionPicture = 23,
};
} // namespace Cmd
