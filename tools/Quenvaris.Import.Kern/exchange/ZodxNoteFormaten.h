#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The markup of a chart note's text: plain text, or the main program's simple tags.
// Built once on first use and never changed; keys compare exactly.
class ZodxNoteFormaten {
public:
    ZodxNoteFormaten() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("plain"),
            QStringLiteral("bbcode-basic"),
        };
        return waarden;
    }
};

} // namespace Kern
