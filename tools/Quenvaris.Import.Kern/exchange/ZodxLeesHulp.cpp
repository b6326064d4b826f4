/*
 * Stateless helpers that look up and build small values around JSON records, apart from one key
 * string that is kept after its first use.
 */
#include "exchange/ZodxLeesHulp.h"

#include "basis/JsonWaarde.h"

#include <utility>

namespace Kern::ZodxLeesHulp {

const JsonWaarde* Lid(const JsonWaarde& object, QStringView naam) noexcept
{
    return object.Lid(naam);
}

std::optional<QString> TekstVan(const JsonWaarde* waarde)
{
    if (waarde && waarde->Type() == JsonWaarde::Soort::Tekst)
        return waarde->Tekst();
    return std::nullopt;
}

QString Ontbreekt(QStringView naam)
{
    return u'\x2018' + naam.toString() + u'\x2019' + QStringLiteral(" ontbreekt");
}

ZodxLijst<QString> LijstOfGeen(QStringList leden)
{
    // Null instead of an empty list lets a reader test the pointer alone.
    if (leden.isEmpty())
        return nullptr;
    return ZodxGedeeld(std::move(leden));
}

const QString& RulerOverridesSleutel()
{
    // Built on the first call; the returned reference stays valid afterwards.
    static const QString sleutel = QStringLiteral("x.quenvaris.rulerOverrides");
    return sleutel;
}

} // namespace Kern::ZodxLeesHulp
