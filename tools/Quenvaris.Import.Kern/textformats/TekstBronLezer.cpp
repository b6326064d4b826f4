/*
 * Reads a delimited text stream into a work file, one person per data row. Physical lines are
 * stripped of blank ones, joined into logical rows, freed of the heading row and split into cells,
 * which RijLezer turns into persons and notices. The chain is pulled row by row by LeesDataRegels,
 * so the progress callback and the longest-line counter it refers to must live until that loop
 * ends. Indexes are made after the last row, and only then does the work file pass to the returned
 * content; a failure before that disposes of it.
 */
#include "textformats/TekstBronLezer.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "basis/TekstRegels.h"
#include "basis/TekstWit.h"
#include "model/LeesVoortgangMelder.h"
#include "model/WerkbestandInhoud.h"
#include "platform/Geheugen.h"
#include "textformats/TekstCoordinaatWaarden.h"
#include "textformats/TekstDatumWaarden.h"
#include "textformats/TekstMapBouwer.h"
#include "textformats/TekstRegelOntleder.h"
#include "textformats/TekstRegelStroom.h"
#include "textformats/TekstTijdWaarden.h"
#include "textformats/TekstTijdzoneWaarden.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Kern {

namespace {

// The physical lines without blank ones; the length of the longest line goes to
// langste.
Reeks<QString> NietLegeRegels(Reeks<QString> regels, qint64* langste)
{
    // Each enumeration asks regels for its own teller. The pointer langste is shared by them and
    // must outlive the enumeration; it is filled only as lines are pulled.
    return Reeks<QString>::VanGenerator([regels, langste]() {
        std::shared_ptr<Teller<QString>> teller = regels.MaakTeller();
        return Reeks<QString>::Generator([teller, langste]() -> std::optional<QString> {
            // The length is taken before the blank test, so a very long line of white space counts
            // towards langste too.
            while (teller->Volgende()) {
                *langste = std::max<qint64>(*langste, teller->Huidig().size());
                if (!TekstRegels::IsLeegOfWit(teller->Huidig()))
                    return teller->Huidig();
            }
            return std::nullopt;
        });
    });
}

// Turns the cells of one row into a BronPersoon and stores it. The columns are looked up once, in
// the constructor: the first of each kind, but every column of notes. A cell that does not read
// costs the person that value and raises a notice at most; it does not stop the import.
class RijLezer {
public:
    RijLezer(const TekstToewijzing& toewijzing, Werkbestand& opslag)
        : m_toewijzing(toewijzing)
        , m_opslag(opslag)
        , m_voornaam(toewijzing.EersteVanSoort(TekstVeldSoort::Voornaam))
        , m_achternaam(toewijzing.EersteVanSoort(TekstVeldSoort::Achternaam))
        , m_naam(toewijzing.EersteVanSoort(TekstVeldSoort::Naam))
        , m_tussenvoegsels(toewijzing.EersteVanSoort(TekstVeldSoort::Tussenvoegsels))
        , m_datum(toewijzing.EersteVanSoort(TekstVeldSoort::Datum))
        , m_tijd(toewijzing.EersteVanSoort(TekstVeldSoort::Tijd))
        , m_tijdzone(toewijzing.EersteVanSoort(TekstVeldSoort::Tijdzone))
        , m_plaats(toewijzing.EersteVanSoort(TekstVeldSoort::Plaats))
        , m_land(toewijzing.EersteVanSoort(TekstVeldSoort::Land))
        , m_breedte(toewijzing.EersteVanSoort(TekstVeldSoort::Breedtegraad))
        , m_lengte(toewijzing.EersteVanSoort(TekstVeldSoort::Lengtegraad))
        , m_map(toewijzing.EersteVanSoort(TekstVeldSoort::Map))
        , m_submap(toewijzing.EersteVanSoort(TekstVeldSoort::Submap))
        , m_notities(toewijzing.VanSoort(TekstVeldSoort::Notities).NaarLijst())
    {
    }

    void LeesDataRegels(const Reeks<QString>& rijen, const AnnuleringsToken& token)
    {
        // Counts data rows from 1, after blank lines and the heading are gone, so it can differ
        // from the line number in the file. It serves as the person's Id and as the row number in
        // notices.
        qint32 n = 0;
        for (const QString& rij : rijen) {
            token.WerpAlsAangevraagd();
            ++n;
            LeesRij(TekstRegelOntleder::Ontleed(rij, m_toewijzing.Indeling), n);
        }
    }

    const std::vector<BronMap>& Mappen() const noexcept { return m_mappen.Mappen(); }

private:
    // The name is read first because the subject of the later notices is made from it.
    void LeesRij(const QStringList& velden, qint32 n)
    {
        BronPersoon persoon;
        persoon.Id = n;
        LeesNaam(velden, persoon);
        const QString onderwerp = Onderwerp(persoon, n);
        LeesMoment(velden, onderwerp, n, persoon);
        LeesTijdzone(velden, onderwerp, n, persoon);
        LeesCoordinaten(velden, onderwerp, n, persoon);
        QStringList notities;
        for (const TekstKolomToewijzing& kolom : m_notities) {
            const QString cel = Veld(velden, kolom);
            if (!cel.isEmpty())
                notities.append(cel);
        }
        if (!notities.isEmpty())
            persoon.Notities = notities.join(QStringLiteral("\r\n"));
        // Folder notices are gathered apart from the row's own, since they go to a different
        // stream of the work file.
        persoon.MapId = m_mappen.VoegToe(Veld(velden, m_map), Veld(velden, m_submap), &m_mapMeldingen);
        persoon.GeboorteStad = NietLeeg(Veld(velden, m_plaats));
        persoon.GeboorteLand = NietLeeg(Veld(velden, m_land));
        m_opslag.VoegPersoonToe(persoon);
        // Both lists are handed over and emptied after each row, so they never hold more than one
        // row's notices.
        if (!m_rijMeldingen.empty()) {
            m_opslag.Voeg(MeldingStroom::TekstRij, m_rijMeldingen);
            m_rijMeldingen.clear();
        }
        if (!m_mapMeldingen.empty()) {
            m_opslag.Voeg(MeldingStroom::TekstMap, m_mapMeldingen);
            m_mapMeldingen.clear();
        }
    }

    // A column that is not assigned, a negative index and a row too short for the column all give
    // an empty string, so callers treat them like an empty cell.
    static QString Veld(const QStringList& velden, const std::optional<TekstKolomToewijzing>& kolom)
    {
        if (!kolom || kolom->KolomIndex < 0 || kolom->KolomIndex >= velden.size())
            return {};
        return TekstWit::Bijsnijden(velden[kolom->KolomIndex]);
    }

    static std::optional<QString> NietLeeg(const QString& tekst)
    {
        if (tekst.isEmpty())
            return std::nullopt;
        return tekst;
    }

    // A first-name or last-name column takes precedence, and the full-name column is then ignored.
    // Without either, the full name goes undivided into Achternaam and no Tussenvoegsels are set.
    void LeesNaam(const QStringList& velden, BronPersoon& persoon) const
    {
        if (m_voornaam || m_achternaam) {
            persoon.Voornaam = Veld(velden, m_voornaam);
            persoon.Achternaam = Veld(velden, m_achternaam);
            persoon.Tussenvoegsels = NietLeeg(Veld(velden, m_tussenvoegsels));
        } else {
            persoon.Voornaam = QString();
            persoon.Achternaam = Veld(velden, m_naam);
        }
    }

    // Names the person in notices: "Anna" and "Smit" give "Anna Smit", one of them alone gives
    // just that name, and a third row without a name gives "Tekstregel 3".
    static QString Onderwerp(const BronPersoon& persoon, qint32 n)
    {
        QStringList delen;
        for (const std::optional<QString>& deel : {persoon.Voornaam, persoon.Achternaam}) {
            if (!TekstRegels::IsLeegOfWit(deel))
                delen.append(*deel);
        }
        if (delen.isEmpty())
            return QStringLiteral("Tekstregel ") + QString::number(n);
        return delen.join(u' ');
    }

    void Meld(MeldingSoort soort, const QString& onderwerp, const QString& detail, qint32 n)
    {
        m_rijMeldingen.push_back(Melding{soort, onderwerp, detail, n, std::nullopt});
    }

    // TijdOnbekend starts as true, so each early return leaves it so. Without a date column
    // nothing is reported, but an empty or unreadable date cell is. An empty or unreadable time
    // keeps the date alone, without a notice.
    void LeesMoment(const QStringList& velden, const QString& onderwerp, qint32 n, BronPersoon& persoon)
    {
        persoon.TijdOnbekend = true;
        if (!m_datum)
            return;
        const QString datumCel = Veld(velden, m_datum);
        DatumTijd datum;
        if (datumCel.isEmpty() || !TekstDatumWaarden::Probeer(datumCel, m_toewijzing.DatumVolgorde, datum)) {
            Meld(MeldingSoort::OnleesbaarMoment, onderwerp, datumCel, n);
            return;
        }
        const QString tijdCel = Veld(velden, m_tijd);
        Duur tijd;
        if (tijdCel.isEmpty() || !TekstTijdWaarden::Probeer(tijdCel, tijd)) {
            persoon.LokaleGeboorteTijd = datum;
            return;
        }
        // 24:00 on the last day of the calendar lies beyond what a date-time holds:
        // that moment is unreadable, which is a cell problem like any other.
        if (tijd.Ticks() > DatumTijd::GrootsteTicks - datum.Ticks()) {
            Meld(MeldingSoort::OnleesbaarMoment, onderwerp, datumCel + u' ' + tijdCel, n);
            return;
        }
        // The check above compares the time with the room left after the date, so the sum is
        // formed only when it fits. A time of 24:00 gives midnight of the next day.
        persoon.LokaleGeboorteTijd = datum + tijd;
        persoon.TijdOnbekend = false;
    }

    void LeesTijdzone(const QStringList& velden, const QString& onderwerp, qint32 n, BronPersoon& persoon)
    {
        const QString cel = Veld(velden, m_tijdzone);
        if (cel.isEmpty())
            return;
        Duur afwijking;
        // A cell that is not empty proves the column is assigned, so m_tijdzone holds a value
        // here.
        if (TekstTijdzoneWaarden::Probeer(cel, m_tijdzone->OmkerenTeken, afwijking))
            persoon.Afwijking = afwijking;
        else
            Meld(MeldingSoort::OffsetOnleesbaar, onderwerp, cel, n);
    }

    // Latitude and longitude are kept only as a pair. Two empty cells pass silently; if just one
    // is filled or readable, neither is stored and the notice shows both, as in "52N22 / ".
    void LeesCoordinaten(const QStringList& velden, const QString& onderwerp, qint32 n, BronPersoon& persoon)
    {
        const QString breedteCel = Veld(velden, m_breedte);
        const QString lengteCel = Veld(velden, m_lengte);
        if (breedteCel.isEmpty() && lengteCel.isEmpty())
            return;
        double breedte = 0;
        double lengte = 0;
        // The test for an empty cell must come first: it keeps m_breedte from being dereferenced
        // when no such column is assigned. The same holds for m_lengte below.
        const bool breedteGelezen = !breedteCel.isEmpty() &&
                                    TekstCoordinaatWaarden::Probeer(breedteCel, u'N', u'S', 90,
                                                                    m_breedte->OmkerenTeken, breedte);
        const bool lengteGelezen = !lengteCel.isEmpty() &&
                                   TekstCoordinaatWaarden::Probeer(lengteCel, u'E', u'W', 180,
                                                                   m_lengte->OmkerenTeken, lengte);
        if (breedteGelezen && lengteGelezen) {
            persoon.Breedtegraad = breedte;
            persoon.Lengtegraad = lengte;
        } else {
            Meld(MeldingSoort::OngeldigeCoordinaat, onderwerp, breedteCel + QStringLiteral(" / ") + lengteCel, n);
        }
    }

    // Both are references, so the assignment and the work file must outlive the reader.
    const TekstToewijzing& m_toewijzing;
    Werkbestand& m_opslag;
    std::optional<TekstKolomToewijzing> m_voornaam, m_achternaam, m_naam, m_tussenvoegsels, m_datum, m_tijd,
        m_tijdzone, m_plaats, m_land, m_breedte, m_lengte, m_map, m_submap;
    std::vector<TekstKolomToewijzing> m_notities;
    // Grows over all rows, unlike the two notice lists, so Mappen is complete only after the last
    // row.
    TekstMapBouwer m_mappen;
    std::vector<Melding> m_rijMeldingen;
    std::vector<Melding> m_mapMeldingen;
};

} // namespace

std::unique_ptr<IBronInhoud> TekstBronLezer::LeesStroom(Stroom* stroom, const TekstToewijzing* toewijzing,
                                                        int blokGrootte, const std::optional<QString>& werkRoot,
                                                        int meldingDrempel, qint64 grootsteRegel,
                                                        const AnnuleringsToken& token, IVoortgang* voortgang)
{
    // The arguments and the token are checked before the work file is made, so a wrong call or an
    // early cancellation creates none.
    if (!stroom)
        throw ArgumentNullFout(QStringLiteral("stroom"));
    if (!toewijzing)
        throw ArgumentNullFout(QStringLiteral("toewijzing"));
    token.WerpAlsAangevraagd();
    std::unique_ptr<Werkbestand> opslag =
        Werkbestand::MaakOfLeesfout([&] { return Werkbestand::InMap(werkRoot, meldingDrempel); });
    return LeesNaarOpslag(stroom, toewijzing, std::move(opslag), blokGrootte, grootsteRegel, token, voortgang);
}

// Takes ownership of opslag. The other arguments are checked inside the try, so that the work file
// is disposed of even when one of them is null.
std::unique_ptr<IBronInhoud> TekstBronLezer::LeesNaarOpslag(Stroom* stroom, const TekstToewijzing* toewijzing,
                                                            std::unique_ptr<Werkbestand> opslag, int blokGrootte,
                                                            qint64 grootsteRegel, const AnnuleringsToken& token,
                                                            IVoortgang* voortgang)
{
    if (!opslag)
        throw ArgumentNullFout(QStringLiteral("opslag"));
    try {
        if (!stroom)
            throw ArgumentNullFout(QStringLiteral("stroom"));
        if (!toewijzing)
            throw ArgumentNullFout(QStringLiteral("toewijzing"));
        const qint64 totaal = TotaalBytes(*stroom);
        LeesVoortgangMelder melder(voortgang, VoortgangEenheid::Bytes, totaal);
        melder.Meld(0, true);

        // The position goes to the reporter after every block, not after every
        // line: a line of many megabytes is read in many blocks.
        std::function<void()> naBlok;
        // Without a receiver, or on a stream that cannot tell its position, the callback stays
        // empty and only the first and last reports are made.
        if (voortgang && stroom->KanZoeken())
            naBlok = [stroom, &melder] { melder.Meld(stroom->Positie()); };
        qint64 langste = 0;
        // The heading is dropped after the lines are joined, so one that runs over several
        // physical lines goes as a whole.
        Reeks<QString> rijen = TekstRegelOntleder::SamenvoegLogischeRegelsLui(
            NietLegeRegels(TekstRegelStroom::LeesRegels(stroom, toewijzing->Tekenset, blokGrootte, grootsteRegel,
                                                        token, std::move(naBlok)),
                           &langste),
            toewijzing->Indeling, grootsteRegel);
        if (toewijzing->HeeftKopregel) {
            rijen = Reeks<QString>::VanGenerator([rijen]() {
                std::shared_ptr<Teller<QString>> teller = rijen.MaakTeller();
                // The flag kop belongs to one enumeration: its first call skips a row before
                // taking one, later calls only take one. A file with nothing but a heading yields
                // no rows.
                return Reeks<QString>::Generator([teller, kop = true]() mutable -> std::optional<QString> {
                    if (std::exchange(kop, false) && !teller->Volgende())
                        return std::nullopt;
                    if (!teller->Volgende())
                        return std::nullopt;
                    return teller->Huidig();
                });
            });
        }

        RijLezer lezer(*toewijzing, *opslag);
        lezer.LeesDataRegels(rijen, token);
        opslag->MaakIndexen();
        // Every line and row of the read is gone by now.
        if (langste > TekstRegelStroom::UitzonderlijkeRegel)
            Geheugen::GeefVrijTerug();
        melder.Meld(totaal, true);
        // Mappen gives a reference into lezer, which ends with this block, so the list is copied
        // before it goes to the result.
        std::vector<BronMap> mappen = lezer.Mappen();
        return std::make_unique<WerkbestandInhoud>(std::move(opslag), std::move(mappen), false);
    } catch (const SqliteFout&) {
        // The work file is disposed of before the database failure is rethrown in the form callers
        // get for a failed read. Other failures, cancellation included, go on unchanged below.
        opslag->Dispose();
        throw Werkbestand::NaarLeesfout(std::current_exception());
    } catch (...) {
        opslag->Dispose();
        throw;
    }
}

// The length serves progress only, so a stream that cannot seek or fails to give its length counts
// as 0 and the read goes on.
qint64 TekstBronLezer::TotaalBytes(Stroom& stroom) noexcept
{
    try {
        return stroom.KanZoeken() ? stroom.Lengte() : 0;
    } catch (...) {
        return 0;
    }
}

} // namespace Kern
