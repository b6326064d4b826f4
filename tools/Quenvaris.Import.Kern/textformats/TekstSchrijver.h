#pragma once

#include "basis/Duur.h"
#include "model/BronMap.h"
#include "model/BronPersoon.h"
#include "model/IExportFormaat.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace Kern {

// Writes the selected persons as one table of delimited text: UTF-8 after a
// byte-order mark, a header row, one row per person, every row ending in LF.
// Fields are never quoted: a value loses its line breaks, delimiters and double
// quotes to spaces instead (with a notice), so any reader that splits on the
// delimiter gets the columns back. Charts are not carried; folders are, as a
// two-level path.
class TekstSchrijver final : public IExportFormaat {
public:
    static constexpr qint32 PaginaGrootte = 1000;
    static constexpr int AantalKolommen = 13;

    using Rij = std::array<std::optional<QString>, AantalKolommen>;
    // A folder's path: its parent's name and its own, or its own name and none.
    using MapPad = std::pair<std::optional<QString>, std::optional<QString>>;

    explicit TekstSchrijver(QChar scheidingsteken);

    QChar Scheidingsteken() const noexcept { return m_scheidingsteken; }

    // "Tabgescheiden tekst (.tsv)", "Kommagescheiden tekst (.csv)",
    // "Puntkomma-gescheiden tekst (.csv)", else "Gescheiden tekst met 'c' (.csv)".
    QString Naam() const override;
    // "tsv" for tab, "csv" for every other delimiter.
    QString Extensie() const override;
    // Reads persons in pages of 1000 and checks the token before each; loose
    // horary carriers and fictitious querents get notice 102 and no row. The
    // stream is flushed and left open.
    std::vector<Melding> Schrijf(IBronInhoud* inhoud, Stroom* doel, const AnnuleringsToken& token) override;
    // The same, with each notice handed on as it arises and none kept.
    void SchrijfNaarOntvanger(IBronInhoud* inhoud, Stroom* doel, const MeldingOntvanger& ontvanger,
                              const AnnuleringsToken& token) override;

    // Voornaam, Tussenvoegsels, Achternaam, Datum, Tijd, Tijdzone, Plaats, Land,
    // Breedtegraad, Lengtegraad, Map, Submap, Notities.
    static const QStringList& Koppen();

    // The 13 values of a person's row in column order, before they are made safe;
    // absent where the person has nothing to write.
    static Rij Waarden(const BronPersoon& persoon, const std::optional<QString>& map,
                       const std::optional<QString>& submap);

    // The path of every folder of the content by its id. Deeper folders show only
    // their parent and themselves; a folder whose parent is not in the content
    // stands alone. Where an id occurs twice the first folder counts.
    static QHash<qint32, MapPad> BouwMapPaden(const std::vector<BronMap>& mappen);

    // "+HH:MM" or "-HH:MM", with ":SS" when there are whole seconds; parts of a
    // second are dropped.
    static QString Afwijking(Duur afwijking);

    // The value with CR LF, CR, LF, the delimiter and double quotes replaced by
    // spaces; a changed value adds notice 40 for the person. Empty for none.
    QString Veilig(const std::optional<QString>& waarde, const BronPersoon& persoon,
                   const MeldingOntvanger& meldingen) const;

private:
    QChar m_scheidingsteken;
};

} // namespace Kern
