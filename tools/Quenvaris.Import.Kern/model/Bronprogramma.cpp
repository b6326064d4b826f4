#include "model/Bronprogramma.h"

#include "basis/DiagnoseTekst.h"
#include "basis/TekstRegels.h"

#include <algorithm>

namespace Kern {

namespace {

Bronprogramma Maak(const char16_t* sleutel, std::vector<QString> bronSleutels)
{
    return Bronprogramma{QString::fromUtf16(sleutel),
                         std::make_shared<const std::vector<QString>>(std::move(bronSleutels))};
}

} // namespace

const std::vector<Bronprogramma>& Bronprogramma::Alle()
{
    // The first program's own reader is not part of this system, so no
    // registered source has its key and it covers none of them.
    static const std::vector<Bronprogramma> alle{
        Maak(u"rizivuzida", {QStringLiteral("rizivuzida")}),
        Maak(u"via-quickchart", {QStringLiteral("quickchart")}),
        Maak(u"via-zodx", {QStringLiteral("zodx")}),
        Maak(u"via-aaf", {QStringLiteral("aaf")}),
        Maak(u"onbekend", {}),
    };
    return alle;
}

bool Bronprogramma::Omvat(const IImportBron& bron) const
{
    if (!BronSleutels || BronSleutels->empty())
        return true;
    const QString sleutel = bron.Sleutel();
    return std::any_of(BronSleutels->begin(), BronSleutels->end(),
                       [&](const QString& s) { return TekstRegels::GelijkNegeerHoofdletters(s, sleutel); });
}

QString Bronprogramma::NaarTekst() const
{
    return DiagnoseTekst(u"Bronprogramma").Lid(u"Sleutel", Sleutel).Lid(u"BronSleutels", BronSleutels, u"String").Klaar();
}

} // namespace Kern
