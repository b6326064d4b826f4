/*
 * Creates the natal chart of the fictitious querent and recognises such a person or its note later
 * on. MaakRadix writes the constants of the class, and HeeftVasteGegevens compares a person with
 * those same constants, so changing one of them means that persons stored earlier are no longer
 * recognised. The note is recognised by comparing its text with four language tables, independent
 * of the language in use. SplitsNaam stands apart and only divides a full name into two parts.
 */
#include "model/FictieveVragensteller.h"

#include "basis/Fouten.h"
#include "model/UitgebreideTzdbBron.h"
#include "texts/TekstenDe.h"
#include "texts/TekstenEn.h"
#include "texts/TekstenFr.h"
#include "texts/TekstenNl.h"

#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace Kern {

namespace {

    // Tables of their own, only for recognising the fixed note: Dutch, English,
    // German, French.
    const std::array<const IImportTeksten*, 4>& Tabellen()
    {
        // Function-local statics are built on the first call and live until the program ends, so
        // the pointers in the array stay valid.
        static const TekstenNl nl;
        static const TekstenEn en;
        static const TekstenDe de;
        static const TekstenFr fr;
        static const std::array<const IImportTeksten*, 4> tabellen{&nl, &en, &de, &fr};
        return tabellen;
    }

} // namespace

Moment FictieveVragensteller::MomentUtc()
{
    const auto zone = UitgebreideTzdbBron::Lading().Provider->Zone(TijdzoneId);
    // Without the zone the local time is taken as UTC: 12:00 stays 12:00, whereas an offset of
    // +00:17:30 gives 11:42:30.
    if (!zone)
        return Moment::VanUtc(LokaleGeboorteTijd());
    return Moment::VanUtc(zone->NaarUtcLenient(LokaleGeboorteTijd()));
}

GeplandeHoroscoop FictieveVragensteller::MaakRadix(const std::optional<QString>& notitieTitel,
                                                   const std::optional<QString>& notitieTekst,
                                                   const Klok& klok)
{
    // Stamps only the note; the chart's own moment is the fixed birth moment.
    const Moment nu = KlokNuUtc(klok);
    GeplandeHoroscoop radix;
    radix.Soort = GeplandeHoroscoop::Geboortekaart();
    radix.Label = QStringLiteral("Radix");
    radix.MomentUtc = MomentUtc();
    radix.TijdzoneId = TijdzoneId;
    radix.Breedtegraad = Breedtegraad;
    radix.Lengtegraad = Lengtegraad;
    radix.Plaatsnaam = Plaats;
    radix.DirectieWaarde = 0.0;
    radix.DirectieMethode = QStringLiteral("");
    radix.Notities = std::make_shared<const std::vector<BronNotitie>>(
        std::vector<BronNotitie>{BronNotitie{notitieTitel, notitieTekst, nu, std::nullopt}});
    return radix;
}

namespace {

    bool HeeftVasteGegevens(const BronPersoon& persoon)
    {
        // These checks come first because the optionals are dereferenced further down.
        if (persoon.IsLosseUurhoek || !persoon.LokaleGeboorteTijd || !persoon.Breedtegraad || !persoon.Lengtegraad
            || !persoon.TijdOnbekend)
            return false;
        // An absent zone compares unequal to the constant and is refused as well. The comparison
        // is case-sensitive.
        if (!persoon.RadixDetails || persoon.RadixDetails->TijdzoneId != FictieveVragensteller::TijdzoneId)
            return false;
        // Exactly these doubles: the fixed data is written as it stands and read back unchanged.
        if (*persoon.Breedtegraad != FictieveVragensteller::Breedtegraad
            || *persoon.Lengtegraad != FictieveVragensteller::Lengtegraad)
            return false;
        return *persoon.LokaleGeboorteTijd == FictieveVragensteller::LokaleGeboorteTijd();
    }

    // A template, so that one loop serves both the sequence and the span. Without charts the loop
    // never runs and the answer is true.
    template <class Kaarten>
    bool AlleenUurhoeken(const Kaarten& kaarten)
    {
        for (const BronHoroscoop& kaart : kaarten) {
            if (kaart.Soort != BronHoroscoopSoort::Uurhoek)
                return false;
        }
        return true;
    }

} // namespace

bool FictieveVragensteller::Herkent(const BronPersoon* persoon, const Reeks<BronHoroscoop>& kaarten)
{
    if (!persoon)
        throw ArgumentNullFout(QStringLiteral("persoon"));
    // An absent sequence is an error, an empty one is not. The span overload has no such check, as
    // a span cannot be absent.
    if (kaarten.IsAfwezig())
        throw ArgumentNullFout(QStringLiteral("kaarten"));
    // The charts are looked at last: a lazy sequence is then rarely run.
    return HeeftVasteGegevens(*persoon) && AlleenUurhoeken(kaarten);
}

bool FictieveVragensteller::Herkent(const BronPersoon* persoon, std::span<const BronHoroscoop> kaarten)
{
    if (!persoon)
        throw ArgumentNullFout(QStringLiteral("persoon"));
    return HeeftVasteGegevens(*persoon) && AlleenUurhoeken(kaarten);
}

bool FictieveVragensteller::IsVasteNotitieTekst(const std::optional<QString>& tekst)
{
    if (!tekst)
        return false;
    // The whole text has to match; an extra space or other letter case is enough to fail.
    for (const IImportTeksten* tabel : Tabellen()) {
        if (*tekst == tabel->FictieveVragenstellerNotitie())
            return true;
    }
    return false;
}

bool FictieveVragensteller::IsVasteNotitie(const BronNotitie* notitie)
{
    if (!notitie)
        throw ArgumentNullFout(QStringLiteral("notitie"));
    for (const IImportTeksten* tabel : Tabellen()) {
        // Title and text are compared within one table, so a Dutch title above a German text is
        // not the fixed note.
        if (notitie->Titel == tabel->FictieveVragenstellerNotitieTitel()
            && notitie->Tekst == tabel->FictieveVragenstellerNotitie())
            return true;
    }
    return false;
}

std::pair<QString, QString> FictieveVragensteller::SplitsNaam(const std::optional<QString>& naam)
{
    if (!naam)
        throw ArgumentNullFout(QStringLiteral("naam"));
    QStringList delen;
    QString deel;
    for (const QChar teken : *naam) {
        if (teken.isSpace()) {
            // Only a non-empty part is stored, so leading and repeated white space adds nothing.
            // The exchange empties deel for the next word.
            if (!deel.isEmpty())
                delen.append(std::exchange(deel, QString()));
        } else {
            deel += teken;
        }
    }
    // The last word has no white space after it when the name ends there, so it is still waiting
    // in deel.
    if (!deel.isEmpty())
        delen.append(deel);
    if (delen.isEmpty())
        return {QString(), QString()};
    // "  Jan   van  der Berg " gives the parts Jan, van, der and Berg; Jan is taken off and the
    // rest becomes "van der Berg".
    const QString voornaam = delen.takeFirst();
    return {voornaam, delen.join(u' ')};
}

} // namespace Kern
