#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// What a subject is: a person, or a stand-alone horary chart whose chart at
// sequence 0 is that horary chart.
// Built once on first use and never changed; keys compare exactly.
class ZodxSubjectSoorten {
public:
    ZodxSubjectSoorten() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("person"),
            QStringLiteral("horary"),
        };
        return waarden;
    }
};

} // namespace Kern
