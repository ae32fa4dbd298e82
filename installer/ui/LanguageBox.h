#pragma once

#include <QComboBox>

namespace installer {

struct LanguageEntry;

// A drop-down list of installation languages that answers with the
// chosen language's number.
class LanguageBox : public QComboBox {
    Q_OBJECT
public:
    explicit LanguageBox(QWidget* parent = nullptr);

    // The entries, the first one chosen.
    void fill(const QList<LanguageEntry>& languages);
    // The chosen language; English while nothing is chosen.
    int language() const;
};

} // namespace installer
