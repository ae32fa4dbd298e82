#include "FileDialogData.h"

using namespace Qt::StringLiterals;

namespace platform {

QStringList FileDialogData::qtNameFilters() const {
    // Pairs of description and pattern; Qt reads the pattern from the
    // parenthesis in the description, so make sure there is one.
    const QStringList parts = filter.split(u'|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString pattern = QString(parts[i + 1]).replace(u';', u' ');
        if (description.contains(u'(') && description.contains(pattern))
            result.append(description);
        else
            result.append(description + u" ("_s + pattern + u')');
    }
    return result;
}

} // namespace platform
