#pragma once

#include <QString>

#include <optional>

namespace Kern {

// One line of the import report's header block: labels padded so that the
// values start in one column.
class RapportKop {
public:
    // The label padded with spaces to `breedte` characters (a longer label is not
    // cut), then the separator and the value (absent reads as empty). A separator
    // that starts with a no-break space stays glued to the label, as French
    // typography wants, and the values still line up. An absent label or
    // separator is an argument failure.
    static QString Regel(const std::optional<QString>& label, qint32 breedte, const std::optional<QString>& scheiding,
                         const std::optional<QString>& waarde);
};

} // namespace Kern
