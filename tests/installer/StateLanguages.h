#pragma once

#include "installer/core/WizardState.h"

#include <QList>

// The five languages of a choice: the builder's, the drawing program's,
// then the solver's main, help and dictionary languages.
inline QList<int> languagesOf(const installer::WizardState& state) {
    return {state.generatorLanguage, state.drawerLanguage, state.solverMainLanguage,
            state.solverHelpLanguage, state.solverDictionaryLanguage};
}
