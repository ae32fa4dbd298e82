/*
 * A combo of language names whose item data is the language code; language() reads that code back.
 */
#include "LanguageBox.h"

#include "installer/core/Edition.h"
#include "installer/core/EditionTexts.h"

namespace installer {

LanguageBox::LanguageBox(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void LanguageBox::fill(const QList<LanguageEntry>& languages) {
    clear();
    for (const LanguageEntry& language : languages)
        addItem(language.name, language.code);
    // An empty list leaves no selection, which language() answers as English.
    setCurrentIndex(languages.isEmpty() ? -1 : 0);
}

int LanguageBox::language() const {
    return currentIndex() < 0 ? int(English) : currentData().toInt();
}

} // namespace installer
