#pragma once

#include <QDialog>

class FunctionKeySetups;
struct KPoint;

// "Gem opsæt under Funktionstast": stores the clue editor's cell layout
// under a function key, or saves or loads all twelve.
class DiaFTast : public QDialog {
    Q_OBJECT
public:
    enum Result { Cancel = 2, Load = 8, Save = 9, FirstKey = 11 }; // F1 = 11 ... F12 = 22

    explicit DiaFTast(QWidget* parent = nullptr);

    // Shows the dialog over the editor and carries out the choice.
    static void storeDialog(FunctionKeySetups& setups, const KPoint& workingCopy, QWidget* parent);
};
