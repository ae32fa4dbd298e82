/*
 * Builds the option checkers that the batch commands hand to parse. Each factory returns an Option
 * whose take closure checks one value and writes it into a variable the caller owns, captured by
 * reference, so that variable must outlive the parse call. parse reads the arguments once, left to
 * right, and stops at the first problem, returning its text. Targets filled by options earlier on
 * the line keep their values. wrongArguments reports such a text and yields the wrong-arguments
 * status.
 */
#include "BatchOptions.h"

#include "BatchCommands.h"
#include "platform/Messages.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace batch {

// Parse passes a flag an empty string, which is ignored here; the target can only become true,
// never false again.
Option flag(const QString& name, bool& target) {
    return {name, false, [&target](const QString&) -> std::optional<QString> {
                target = true;
                return std::nullopt;
            }};
}

Option wholeNumber(const QString& name, int low, int high, std::optional<int>& target) {
    return {name, true, [name, low, high, &target](const QString& value) -> std::optional<QString> {
                // Nine digits at most: no int overflows while the value is read.
                static const QRegularExpression digits(u"^[0-9]{1,9}$"_s);
                // Anything that is not one to nine digits becomes -1, so "-5", "+3" or "1e3" fail
                // the range check whenever low is 0 or more; leading zeros pass, so "007" reads as
                // 7.
                const int number = digits.match(value).hasMatch() ? value.toInt() : -1;
                if (number < low || number > high)
                    return u"%1 takes a whole number from %2 to %3, not \"%4\""_s.arg(name)
                        .arg(low)
                        .arg(high)
                        .arg(value);
                // The target is written only after the range check, so a refused value leaves it
                // as it was.
                target = number;
                return std::nullopt;
            }};
}

Option text(const QString& name, QString& target) {
    return {name, true, [name, &target](const QString& value) -> std::optional<QString> {
                // Parse never calls take without an argument for it, but that argument can itself
                // be an empty string.
                if (value.isEmpty())
                    return u"%1 takes a name, not an empty text"_s.arg(name);
                target = value;
                return std::nullopt;
            }};
}

Option colour(const QString& name, QColor& target) {
    return {name, true, [name, &target](const QString& value) -> std::optional<QString> {
                static const QRegularExpression hex(u"^#?([0-9A-Fa-f]{6})$"_s);
                const QRegularExpressionMatch match = hex.match(value);
                if (!match.hasMatch())
                    return u"%1 takes a colour as RRGGBB in hexadecimal, not \"%2\""_s.arg(name,
                                                                                           value);
                // The capture holds the six digits without '#', so "1a2b3c" and "#1a2b3c" both
                // reach QColor as "#1a2b3c".
                target = QColor(u'#' + match.captured(1));
                return std::nullopt;
            }};
}

std::optional<QString> parse(const QStringList& args, const std::vector<Option>& options,
                             QStringList& positionals) {
    // Holds option names already taken; a repeated flag is refused just like a repeated valued
    // option.
    QSet<QString> seen;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Only a leading "--" marks an option, so "-x" or a lone "-" is taken as a positional
        // argument.
        if (!arg.startsWith(u"--"_s)) {
            positionals << arg;
            continue;
        }
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&arg](const Option& o) { return o.name == arg; });
        if (option == options.end())
            return u"unknown option %1"_s.arg(arg);
        if (seen.contains(arg))
            return u"%1 is given twice"_s.arg(arg);
        seen.insert(arg);
        // The next argument is consumed as the value whatever it looks like, so "--printer --from"
        // sets the printer pattern to "--from".
        if (option->takesValue && ++i == args.size())
            return u"%1 needs a value"_s.arg(arg);
        if (auto refused = option->take(option->takesValue ? args[i] : QString()))
            return refused;
    }
    return std::nullopt;
}

int wrongArguments(const QString& why) {
    platform::showMessage(why, u"vorkel-batch"_s);
    return Usage;
}

} // namespace batch
