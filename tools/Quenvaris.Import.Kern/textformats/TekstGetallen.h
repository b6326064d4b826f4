#pragma once

#include "basis/GetalTekst.h"

#include <QRegularExpressionMatch>
#include <QString>
#include <QStringView>

#include <optional>

namespace Kern {

// How the value parsers of text cells read the numbers their patterns find.
namespace TekstGetallen {

// A matched group of digits; digits of another script (which \d admits) give
// nothing, so the whole value is unreadable.
inline std::optional<int> Groep(const QRegularExpressionMatch& treffer, QStringView naam)
{
    const std::optional<qint64> waarde = GetalTekst::ProbeerGeheel(treffer.capturedView(naam));
    if (!waarde || *waarde > 1'000'000'000 || *waarde < -1'000'000'000)
        return std::nullopt;
    return static_cast<int>(*waarde);
}

// A decimal number with a point or a comma as decimal mark.
inline std::optional<double> Decimaal(QStringView tekst)
{
    QString metPunt = tekst.toString();
    metPunt.replace(u',', u'.');
    return GetalTekst::ProbeerDecimaal(metPunt);
}

} // namespace TekstGetallen

} // namespace Kern
