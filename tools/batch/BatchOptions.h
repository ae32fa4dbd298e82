#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The "--name value" options of vorkel-batch's commands. Every value is
// checked before anything is read or written, so that a typing slip is
// reported as wrong arguments and never turns into a half-done run.
namespace batch {

// One option: its name, whether a value follows it, and what taking the
// value does. take returns why the value is refused, or nothing.
struct Option {
    QString name;
    bool takesValue = true;
    std::function<std::optional<QString>(const QString& value)> take;
};

Option flag(const QString& name, bool& target);
// Only decimal digits, within low..high.
Option wholeNumber(const QString& name, int low, int high, std::optional<int>& target);
Option text(const QString& name, QString& target);
// Six hexadecimal digits RRGGBB, with or without a leading '#'.
Option colour(const QString& name, QColor& target);

// Sorts args into options, each given at most once, and the positional
// arguments in their order. Returns what is wrong, or nothing.
std::optional<QString> parse(const QStringList& args, const std::vector<Option>& options,
                             QStringList& positionals);

// Says what is wrong with the arguments; returns the exit status for wrong
// arguments, after which the usage is shown.
int wrongArguments(const QString& why);

} // namespace batch
