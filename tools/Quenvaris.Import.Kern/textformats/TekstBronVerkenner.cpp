/*
 * Explores a text source before it is mapped: it proposes a character set, a delimiter and a
 * header, and gives the first rows as a preview. The source is read up to three times from the
 * same starting position: for the character set if none was given, then for line lengths and
 * delimiter, then for the preview. Each later step builds on the results of the earlier ones, so
 * their order is fixed. Values given in the options replace the guesses.
 */
#include "textformats/TekstBronVerkenner.h"

#include "basis/Fouten.h"
#include "basis/TekstRegels.h"
#include "basis/TekstWit.h"
#include "platform/Geheugen.h"
#include "textformats/TekstRegelOntleder.h"
#include "textformats/TekstRegelStroom.h"
#include "textformats/TekstScheidingstekenHerkenner.h"
#include "textformats/TekstTekensetHerkenner.h"

#include <algorithm>
#include <set>

namespace Kern {

namespace {

bool HeeftCijfer(QStringView tekst)
{
    return std::any_of(tekst.begin(), tekst.end(), [](QChar teken) { return teken.isDigit(); });
}

// Filters lazily, so a reader that stops early does not pull the rest of the file through. The
// counter is shared because the generator keeps using it after this function has returned.
Reeks<QString> ZonderLegeRegels(Reeks<QString> regels)
{
    return Reeks<QString>::VanGenerator([regels]() {
        std::shared_ptr<Teller<QString>> teller = regels.MaakTeller();
        return Reeks<QString>::Generator([teller]() -> std::optional<QString> {
            while (teller->Volgende()) {
                if (!TekstRegels::IsLeegOfWit(teller->Huidig()))
                    return teller->Huidig();
            }
            return std::nullopt;
        });
    });
}

} // namespace

TekstVerkenning TekstBronVerkenner::VerkenStroom(Stroom* stroom, const std::optional<TekstVerkenOpties>& opties,
                                                 int blokGrootte, qint64 grootsteRegel, const AnnuleringsToken& token)
{
    if (!stroom)
        throw ArgumentNullFout(QStringLiteral("stroom"));
    if (!stroom->KanLezen() || !stroom->KanZoeken())
        throw ArgumentFout(QStringLiteral("stroom"),
                           QStringLiteral("De stroom moet leesbaar en zoekbaar zijn: de verkenning leest het bestand "
                                          "meer dan één keer."));
    const TekstVerkenOpties gegeven = opties.value_or(TekstVerkenOpties{});
    // The source need not start at position 0; every pass goes back to this position.
    const qint64 begin = stroom->Positie();

    TekstVerkenning verkenning;
    if (gegeven.Tekenset) {
        verkenning.Tekenset = *gegeven.Tekenset;
    } else {
        const TekstTekensetVerkenning herkend = TekstTekensetHerkenner::HerkenStroom(stroom, blokGrootte, token);
        verkenning.Tekenset = herkend.Tekenset;
        verkenning.TekensetIsAanname = herkend.IsAanname;
        stroom->ZetPositie(begin);
    }

    // First pass: every physical line for the line lengths, and every record for
    // the delimiter. A quoted field may hold line breaks, so the fields are counted
    // per record (the lines a quote keeps open joined), not per physical line.
    TekstScheidingstekenHerkenner::Teller teller;
    // Holds the different field counts seen with a given delimiter. Once there are two, as with
    // records of 5 and 4 fields, the layout is uncertain for good and later records are no longer
    // parsed.
    std::set<qsizetype> aantallen;
    const std::optional<TekstIndeling::Gescheiden> gegevenIndeling =
        gegeven.Scheidingsteken ? std::optional(TekstIndeling::Gescheiden{*gegeven.Scheidingsteken, u'"'})
                                : std::nullopt;
    const auto telRecord = [&](const QString& record) {
        if (!gegevenIndeling)
            teller.Voeg(record);
        else if (aantallen.size() <= 1)
            aantallen.insert(TekstRegelOntleder::TelVelden(record, *gegevenIndeling));
    };
    // The lines of a record whose quote is still open. A quote that never closes
    // within the line limit (an inch mark, say) is no record: its lines then
    // count one by one, as the exploration cannot fail where the lines fit.
    QStringList open;
    qint64 openLengte = 0;
    const auto telLosseRegels = [&] {
        for (const QString& los : open)
            telRecord(los);
        open.clear();
        openLengte = 0;
    };
    qint64 aantalRegels = 0;
    qint64 lengte = 0;
    qint64 langste = 0;
    bool gelijkeLengte = true;
    for (const QString& regel :
         TekstRegelStroom::LeesRegels(stroom, verkenning.Tekenset, blokGrootte, grootsteRegel, token)) {
        // Measured before blank lines are skipped, since a very long blank line takes just as much
        // memory.
        langste = std::max<qint64>(langste, regel.size());
        if (TekstRegels::IsLeegOfWit(regel))
            continue;
        if (aantalRegels++ == 0)
            lengte = regel.size();
        else if (regel.size() != lengte)
            gelijkeLengte = false;
        // An odd number of quotes switches between inside and outside a quoted field. The line
        // Jan,"een opens a record and the line twee" closes it; joined they count as one record of
        // two fields.
        const bool wissel = TekstRegelOntleder::HeeftOnevenAantalOngedubbeldeAanhalingstekens(regel, u'"');
        // The 1 is the line break that joining adds: with a limit of 50, an open part of 30 and a
        // line of 20 make 51 and no longer fit. The open lines are then counted apart, and the
        // current line is judged anew as a possible start.
        if (!open.isEmpty() && openLengte + 1 + regel.size() > grootsteRegel)
            telLosseRegels();
        if (open.isEmpty()) {
            if (!wissel) {
                telRecord(regel);
                continue;
            }
            open.append(regel);
            openLengte = regel.size();
            continue;
        }
        open.append(regel);
        openLengte += 1 + regel.size();
        if (wissel) {
            telRecord(open.join(u'\n'));
            open.clear();
            openLengte = 0;
        }
    }
    // A quote still open at the end of the file leaves lines behind that have not been counted
    // yet.
    telLosseRegels();
    std::optional<QChar> scheidingsteken;
    if (gegevenIndeling) {
        scheidingsteken = gegevenIndeling->Scheidingsteken;
        // A source without records has no differing counts and so counts as certain.
        verkenning.IndelingIsZeker = aantallen.size() < 2;
    } else {
        const TekstScheidingstekenVerkenning herkend = teller.Resultaat();
        scheidingsteken = herkend.Scheidingsteken;
        verkenning.IndelingIsZeker = herkend.IsZeker;
    }
    if (scheidingsteken)
        verkenning.VoorgesteldeIndeling = TekstIndeling::MetScheidingsteken(*scheidingsteken);

    // Second pass: the preview, over logical rows.
    stroom->ZetPositie(begin);
    {
        // Blank lines go before quoted lines are joined, as in the real read, so the preview shows
        // the same rows. The inner block ends the sequences and their lines before memory is given
        // back.
        Reeks<QString> rijen = ZonderLegeRegels(
            TekstRegelStroom::LeesRegels(stroom, verkenning.Tekenset, blokGrootte, grootsteRegel, token));
        if (verkenning.VoorgesteldeIndeling)
            rijen =
                TekstRegelOntleder::SamenvoegLogischeRegelsLui(rijen, *verkenning.VoorgesteldeIndeling, grootsteRegel);
        auto rij = rijen.MaakTeller();
        // The number of rows is tested first, so that no further row is read once the preview is
        // full.
        while (static_cast<int>(verkenning.Voorbeeldregels.size()) < AantalVoorbeeldregels && rij->Volgende()) {
            if (verkenning.VoorgesteldeIndeling)
                verkenning.Voorbeeldregels.push_back(
                    TekstRegelOntleder::Ontleed(rij->Huidig(), *verkenning.VoorgesteldeIndeling));
            else
                verkenning.Voorbeeldregels.push_back(QStringList{rij->Huidig()});
        }
    }
    // The lines and rows of both passes are gone by now.
    if (langste > TekstRegelStroom::UitzonderlijkeRegel)
        Geheugen::GeefVrijTerug();
    for (const QStringList& velden : verkenning.Voorbeeldregels)
        verkenning.KolomAantal = std::max<qint64>(verkenning.KolomAantal, velden.size());

    if (gegeven.HeeftKopregel)
        verkenning.VoorgesteldeKopregel = *gegeven.HeeftKopregel;
    else
        verkenning.VoorgesteldeKopregel =
            verkenning.Voorbeeldregels.size() > 1 && GokKopregel(verkenning.Voorbeeldregels);

    // A source of only blank lines has no common length, although no difference was found.
    verkenning.RegelsHebbenGelijkeLengte = aantalRegels > 0 && gelijkeLengte;
    if (verkenning.RegelsHebbenGelijkeLengte)
        verkenning.GemeenschappelijkeRegelLengte = lengte;
    return verkenning;
}

// Sees a header when some column has no digit in its first cell but does have one further down:
// Naam,Datum above Jan,1/1/2000 gives true through the second column. Two rows that both hold a
// date there give false, and so does a file of only words. Rows too short for a column are passed
// over.
bool TekstBronVerkenner::GokKopregel(const std::vector<QStringList>& rijen)
{
    if (rijen.size() < 2)
        return false;
    const QStringList& kop = rijen.front();
    for (qsizetype kolom = 0; kolom < kop.size(); ++kolom) {
        if (HeeftCijfer(kop[kolom]))
            continue;
        for (std::size_t r = 1; r < rijen.size(); ++r) {
            if (rijen[r].size() > kolom && HeeftCijfer(rijen[r][kolom]))
                return true;
        }
    }
    return false;
}

// Trims first, so that leading blanks do not use up the sample. The result is a view into the cell
// and must not outlive its text.
QStringView TekstBronVerkenner::Steekproef(QStringView cel) noexcept
{
    return TekstWit::Bijsnijden(cel).left(GrootsteSteekproef);
}

} // namespace Kern
