/*
 * Tallies, in one pass over a content, how many text values hold each candidate delimiter, and
 * weighs those tallies afterwards. Onderzoek feeds folder names and then person fields to a local
 * Tellers, so the order of that feed decides which value becomes the example. Adviezen turns the
 * tallies into a list in candidate order. Aanbevolen works on such a list alone and never reads
 * the content, so a caller runs Onderzoek first.
 */
#include "textformats/TekstScheidingstekenAdviseur.h"

#include "basis/Fouten.h"
#include "basis/TekstRegels.h"
#include "model/BronInhoudExtensies.h"
#include "model/IBronInhoud.h"

namespace Kern {

namespace {

class Tellers {
public:
    // The loop goes on after a hit, so one value can count for several candidates: "Bergen;
    // Noord-Holland, NL" adds one to semicolon and one to comma.
    void Onderzoek(const std::optional<QString>& waarde)
    {
        if (!waarde || waarde->isEmpty())
            return;
        for (size_t i = 0; i < TekstScheidingstekenAdviseur::Kandidaten.size(); ++i) {
            if (!waarde->contains(QChar(TekstScheidingstekenAdviseur::Kandidaten[i])))
                continue;
            ++m_aantallen[i];
            // Only the first hit is kept, and kept whole; Adviezen shortens it once at the end.
            if (!m_voorbeelden[i])
                m_voorbeelden[i] = *waarde;
        }
    }

    std::vector<TekstScheidingstekenAdvies> Adviezen() const
    {
        std::vector<TekstScheidingstekenAdvies> adviezen;
        adviezen.reserve(TekstScheidingstekenAdviseur::Kandidaten.size());
        for (size_t i = 0; i < TekstScheidingstekenAdviseur::Kandidaten.size(); ++i)
            adviezen.push_back(TekstScheidingstekenAdvies{QChar(TekstScheidingstekenAdviseur::Kandidaten[i]),
                                                          m_aantallen[i],
                                                          TekstScheidingstekenAdviseur::Kort(m_voorbeelden[i])});
        return adviezen;
    }

private:
    // Both arrays share the index of Kandidaten. The braces set the counts to zero, which a plain
    // array member would not get.
    std::array<qint64, TekstScheidingstekenAdviseur::Kandidaten.size()> m_aantallen{};
    std::array<std::optional<QString>, TekstScheidingstekenAdviseur::Kandidaten.size()> m_voorbeelden;
};

} // namespace

std::vector<TekstScheidingstekenAdvies> TekstScheidingstekenAdviseur::Onderzoek(const IBronInhoud* inhoud,
                                                                                const AnnuleringsToken& token)
{
    if (!inhoud)
        throw ArgumentNullFout(QStringLiteral("inhoud"));
    Tellers tellers;
    for (const BronMap& map : inhoud->Mappen())
        tellers.Onderzoek(map.Naam);
    for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(inhoud, PaginaGrootte)) {
        token.WerpAlsAangevraagd();
        tellers.Onderzoek(persoon.Voornaam);
        tellers.Onderzoek(persoon.Tussenvoegsels);
        tellers.Onderzoek(persoon.Achternaam);
        tellers.Onderzoek(persoon.GeboorteStad);
        tellers.Onderzoek(persoon.GeboorteLand);
        tellers.Onderzoek(persoon.Notities);
    }
    return tellers.Adviezen();
}

QChar TekstScheidingstekenAdviseur::Aanbevolen(const std::vector<TekstScheidingstekenAdvies>& adviezen)
{
    if (adviezen.empty())
        return QChar(u'\t');
    const TekstScheidingstekenAdvies* beste = &adviezen.front();
    for (const TekstScheidingstekenAdvies& advies : adviezen) {
        if (advies.IsSchoon())
            return advies.Teken;
        // Strictly fewer, so an equal count never displaces an earlier entry: 7, 2, 2 yields the
        // second.
        if (advies.Botsingen < beste->Botsingen)
            beste = &advies;
    }
    return beste->Teken;
}

std::optional<QString> TekstScheidingstekenAdviseur::Kort(const std::optional<QString>& tekst)
{
    if (!tekst)
        return tekst;
    return TekstRegels::Ingekort(*tekst, VoorbeeldLengte);
}

} // namespace Kern
