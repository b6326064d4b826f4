/*
 * Exports persons and their horary charts as fixed-width Quick*Chart lines. Schrijf walks through
 * the persons; SchrijfPersoon and SchrijfUurhoek reduce a birth or a chart to the same set of
 * values, and both pass these to SchrijfRegel, which lets BouwRegel compose the text and Uitvoer
 * encode and buffer it. What cannot be written becomes a notice in one shared list, while small
 * adjustments are counted in Tellers and reported once at the end. Because the output is buffered,
 * Spoel has to follow the last line.
 */
#include "textformats/QuickchartSchrijver.h"

#include "basis/Fouten.h"
#include "basis/TekstWit.h"
#include "basis/Windows1252.h"
#include "exchange/ZodxTijdHelper.h"
#include "model/BronInhoudExtensies.h"
#include "model/FictieveVragensteller.h"
#include "model/UitgebreideTzdbBron.h"
#include "textformats/QuickchartWaarden.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace Kern {

namespace {

    // Indexed by month number minus one. The names are fixed English ones, independent of the
    // locale, and three characters long to fill their column.
    const QString Maanden[] = {
        QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"), QStringLiteral("APR"),
        QStringLiteral("MAY"), QStringLiteral("JUN"), QStringLiteral("JUL"), QStringLiteral("AUG"),
        QStringLiteral("SEP"), QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC"),
    };

    // As wide as the zone column, so that a missing abbreviation does not shift the columns after
    // it.
    const QString Blanco = QStringLiteral("   ");

    // Digits without a thousands separator whatever the locale.
    QString Getal(qint64 waarde, int breedte = 0, QChar vulling = u' ')
    {
        // Pads but never cuts: a number wider than its column would push the rest of the line to
        // the right, so callers keep their values within range.
        return QString::number(waarde).rightJustified(breedte, vulling);
    }

    QString TweeCijfers(qint64 waarde) { return Getal(waarde, 2, u'0'); }

    bool IsLeeg(const std::optional<QString>& tekst) { return !tekst || TekstWit::Bijsnijden(*tekst).isEmpty(); }

    // Whole minutes, half a minute going away from zero.
    Duur OpMinutenAfgerond(Duur afwijking)
    {
        // Integer division drops the remainder towards zero, so a negative offset is rounded by
        // its size and gets its sign back: 19 min 30 s becomes 20 minutes, and -19 min 30 s
        // becomes -20.
        const qint64 ticks = afwijking.Ticks();
        const qint64 half = Duur::TicksPerMinuut / 2;
        const qint64 minuten = ticks >= 0 ? (ticks + half) / Duur::TicksPerMinuut
                                          : -((-ticks + half) / Duur::TicksPerMinuut);
        return Duur::VanMinuten(minuten);
    }

    DatumTijd OpSecondenAfgekapt(const DatumTijd& tijd)
    {
        // The time column ends at whole seconds; the kind of the time is kept.
        return DatumTijd::VanTicks(tijd.Ticks() - tijd.FractieTicks(), tijd.Soort());
    }

    // An offset of a hundred hours or more does not fit its two digits.
    bool PastAfwijking(Duur afwijking)
    {
        return afwijking > -Duur::VanUren(100) && afwijking < Duur::VanUren(100);
    }

    Melding JaarBuitenBereik(const QString& onderwerp, const DatumTijd& lokaal, qint32 persoonId)
    {
        // The detail is the year of the moment handed in, since a moment that cannot be written
        // has no written year.
        return Melding{MeldingSoort::ExportJaarBuitenBereik, onderwerp, QString::number(lokaal.Jaar()), persoonId,
                       std::nullopt};
    }

} // namespace

QuickchartSchrijver::Uitvoer::Uitvoer(Stroom& doel)
    : m_stroom(doel, true)
{
    // One more than the line for the LF; the buffer is reused from line to line.
    m_bytes.reserve(RegelLengte + 1);
}

void QuickchartSchrijver::Uitvoer::SchrijfRegel(const QString& regel)
{
    // BouwRegel has already replaced characters outside the code page in the name and the place,
    // and its other columns are plain ASCII, so a failure here means that a line was built some
    // other way.
    if (!Windows1252::ProbeerCodeer(regel, m_bytes))
        throw OngeldigeBewerkingFout(QStringLiteral("Een Quick*Chart-regel bevat een teken buiten Windows-1252."));
    m_bytes.append('\n');
    m_stroom.Schrijf(m_bytes.constData(), m_bytes.size());
}

void QuickchartSchrijver::Uitvoer::Spoel()
{
    m_stroom.Spoel();
}

std::vector<Melding> QuickchartSchrijver::Schrijf(IBronInhoud* inhoud, Stroom* doel, const AnnuleringsToken& token)
{
    // Both pointers are checked before the Uitvoer is made, which dereferences `doel`.
    if (!inhoud)
        throw ArgumentNullFout(QStringLiteral("inhoud"));
    if (!doel)
        throw ArgumentNullFout(QStringLiteral("doel"));

    std::vector<Melding> meldingen;
    // This notice opens the list of each export, even one without persons.
    meldingen.push_back(Melding{MeldingSoort::ExportQuickchartBeperkt, std::nullopt, std::nullopt, std::nullopt,
                                std::nullopt});
    Tellers tellers;
    Uitvoer uitvoer(*doel);

    for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(inhoud, PaginaGrootte)) {
        // Checked once per person: a person's own line and charts are not broken off halfway by a
        // cancellation.
        token.WerpAlsAangevraagd();
        std::vector<BronHoroscoop> kaarten = inhoud->HoroscopenVan(persoon.Id);
        // Has to come before the erase below, because the recognition looks at all charts of the
        // person and not just the horary ones.
        const bool isFictief = FictieveVragensteller::Herkent(&persoon, std::span<const BronHoroscoop>(kaarten));
        if (isFictief) {
            // An invented querent gets no line of its own, but the charts attached to it are still
            // written below.
            meldingen.push_back(Melding{MeldingSoort::FictieveVragenstellerNietGeexporteerd, persoon.VolledigeNaam(),
                                        std::nullopt, persoon.Id, std::nullopt});
        } else {
            SchrijfPersoon(persoon, uitvoer, meldingen, tellers);
        }
        std::erase_if(kaarten, [](const BronHoroscoop& k) { return k.Soort != BronHoroscoopSoort::Uurhoek; });
        // Stable, so that charts with the same sequence number keep the order in which the source
        // gave them.
        std::stable_sort(kaarten.begin(), kaarten.end(),
                         [](const BronHoroscoop& a, const BronHoroscoop& b) { return a.Volgnummer < b.Volgnummer; });
        for (const BronHoroscoop& kaart : kaarten)
            SchrijfUurhoek(kaart, persoon, isFictief, uitvoer, meldingen, tellers);
    }

    // A count of zero gives no notice.
    const auto telling = [&](MeldingSoort soort, qint64 aantal) {
        if (aantal > 0)
            meldingen.push_back(Melding{soort, std::nullopt, QString::number(aantal), std::nullopt, std::nullopt});
    };
    telling(MeldingSoort::ExportQuickchartTekensVervangen, tellers.vervangen);
    telling(MeldingSoort::ExportQuickchartAfgekapt, tellers.afgekapt);
    telling(MeldingSoort::ExportQuickchartTijdBijgesteld, tellers.bijgesteld);
    // The last lines may still be in the buffer; without this call they would not be handed on
    // here.
    uitvoer.Spoel();
    return meldingen;
}

void QuickchartSchrijver::SchrijfPersoon(const BronPersoon& persoon, Uitvoer& uitvoer,
                                         std::vector<Melding>& meldingen, Tellers& tellers)
{
    const QString naam = persoon.VolledigeNaam();
    // The dereferences of the birth time and both coordinates further down rely on this check.
    if (!persoon.HeeftBruikbareGeboortegegevens()
        || !BronPersoon::IsOpAarde(persoon.Breedtegraad, persoon.Lengtegraad)) {
        meldingen.push_back(
            Melding{MeldingSoort::PersoonZonderGeboortegegevens, naam, std::nullopt, persoon.Id, std::nullopt});
        return;
    }
    const std::optional<QString> zoneId =
        persoon.RadixDetails ? persoon.RadixDetails->TijdzoneId : std::optional<QString>();
    const bool isLmt = persoon.RadixDetails && persoon.RadixDetails->IsLmt;
    const auto geschreven = SchrijfRegel(naam, *persoon.LokaleGeboorteTijd, persoon.Afwijking.value_or(Duur()), zoneId,
                                         isLmt, *persoon.Breedtegraad, *persoon.Lengtegraad,
                                         PlaatsTekst(persoon.GeboorteStad, persoon.GeboorteLand), naam, persoon.Id,
                                         uitvoer, meldingen, tellers);
    // The format cannot mark an unknown time: the stored one is written, and said.
    if (geschreven && persoon.TijdOnbekend)
        meldingen.push_back(Melding{MeldingSoort::ExportQuickchartTijdOnbekend, naam,
                                    TweeCijfers(geschreven->Uur()) % u':' % TweeCijfers(geschreven->Minuut()),
                                    persoon.Id, std::nullopt});
}

void QuickchartSchrijver::SchrijfUurhoek(const BronHoroscoop& kaart, const BronPersoon& persoon, bool isFictief,
                                         Uitvoer& uitvoer, std::vector<Melding>& meldingen, Tellers& tellers)
{
    const QString persoonsNaam = persoon.VolledigeNaam();
    // A chart without a label, or with nothing but white space in it, goes by the person's name.
    const QString naam = IsLeeg(kaart.Label) ? persoonsNaam : *kaart.Label;
    // A querent the import invented has an invented birth place: it never stands
    // in for the chart's own place.
    std::optional<double> breedte = kaart.Breedtegraad;
    std::optional<double> lengte = kaart.Lengtegraad;
    if (!isFictief) {
        if (!breedte)
            breedte = persoon.Breedtegraad;
        if (!lengte)
            lengte = persoon.Lengtegraad;
    }
    // Stays empty for the chart of an invented querent when it has no city; the column is then
    // filled with spaces.
    QString plaats;
    if (!IsLeeg(kaart.Stad))
        plaats = PlaatsTekst(kaart.Stad, kaart.Land);
    else if (!isFictief)
        plaats = PlaatsTekst(persoon.GeboorteStad, persoon.GeboorteLand);

    if (!kaart.MomentUtc) {
        meldingen.push_back(
            Melding{MeldingSoort::HoroscoopOvergeslagen, naam, persoonsNaam, persoon.Id, std::nullopt});
        return;
    }
    // Comes after the fallback on the birth place, so a chart is refused only when that did not
    // give usable coordinates either. Both values are dereferenced below.
    if (!BronPersoon::IsOpAarde(breedte, lengte)) {
        meldingen.push_back(
            Melding{MeldingSoort::ExportKaartZonderPlaats, naam, persoonsNaam, persoon.Id, std::nullopt});
        return;
    }
    const std::optional<QString> zoneId = kaart.Details ? kaart.Details->TijdzoneId : std::optional<QString>();
    const bool isLmt = kaart.Details && kaart.Details->IsLmt;
    DatumTijd lokaal = kaart.MomentUtc->KlokTijd();
    Duur afwijking = kaart.MomentUtc->Afwijking();
    // Local mean time is rebuilt from UTC with the offset that belongs to the longitude: at
    // 4°54'15" east that is 19 min 37 s, so 12:00:00 UTC becomes 12:19:37. Other charts keep the
    // clock time and offset stored with their moment.
    if (isLmt) {
        afwijking = ZodxTijdHelper::LmtAfwijking(*lengte);
        try {
            lokaal = kaart.MomentUtc->UtcTijd() + afwijking;
        } catch (const ArgumentBuitenBereikFout&) {
            // The sum fell outside the range of DatumTijd, so there is no local time to report and
            // the UTC year is given instead.
            meldingen.push_back(JaarBuitenBereik(naam, kaart.MomentUtc->UtcTijd(), persoon.Id));
            return;
        }
    }
    SchrijfRegel(naam, lokaal, afwijking, zoneId, isLmt, *breedte, *lengte, plaats, naam, persoon.Id, uitvoer,
                 meldingen, tellers);
}

std::optional<DatumTijd> QuickchartSchrijver::SchrijfRegel(const QString& naam, const DatumTijd& lokaal, Duur afwijking,
                                                           const std::optional<QString>& zoneId, bool isLmt,
                                                           double breedte, double lengte, const QString& plaats,
                                                           const QString& onderwerp, qint32 persoonId,
                                                           Uitvoer& uitvoer, std::vector<Melding>& meldingen,
                                                           Tellers& tellers)
{
    // Holds a meaningful value only when BouwRegel returns a line.
    DatumTijd geschreven;
    const auto regel = BouwRegel(naam, lokaal, afwijking, zoneId, isLmt, breedte, lengte, plaats, tellers, &geschreven);
    if (!regel) {
        // Nothing has been written at this point; the caller learns from the empty result that the
        // line was left out.
        meldingen.push_back(JaarBuitenBereik(onderwerp, lokaal, persoonId));
        return std::nullopt;
    }
    uitvoer.SchrijfRegel(*regel);
    return geschreven;
}

std::optional<QString> QuickchartSchrijver::BouwRegel(const QString& naam, const DatumTijd& lokaal, Duur afwijking,
                                                      const std::optional<QString>& zoneId, bool isLmt,
                                                      double breedte, double lengte, const QString& plaats,
                                                      Tellers& tellers, DatumTijd* geschreven)
{
    // The angles come first because the offset for local mean time is taken from the rounded
    // longitude.
    const HoekTekst breedteTekst = Hoek(breedte, u'N', u'S', 2);
    const HoekTekst lengteTekst = Hoek(lengte, u'E', u'W', 3);

    DatumTijd utc;
    Duur geschrevenAfwijking;
    DatumTijd geschrevenLokaal;
    std::optional<KalenderDatum::Delen> datum;
    if (!PastAfwijking(afwijking))
        return std::nullopt;
    try {
        // The instant is what must survive, so the local time is derived again from the offset
        // that will be written. Local 12:00:00 at 19 min 32 s east is 11:40:28 UTC; the offset is
        // rounded to 20 minutes and the line says 12:00:28, which leads a reader back to 11:40:28.
        utc = (lokaal - afwijking).MetSoort(DatumTijdSoort::Utc);
        // Local mean time follows the longitude as written, so that a reader
        // computing it from the column finds the same instant.
        geschrevenAfwijking = isLmt ? ZodxTijdHelper::LmtAfwijking(lengteTekst.afgerond) : OpMinutenAfgerond(afwijking);
        geschrevenLokaal = OpSecondenAfgekapt((utc + geschrevenAfwijking).MetSoort(DatumTijdSoort::Ongespecificeerd));
        datum = Datum(geschrevenLokaal);
    } catch (const ArgumentBuitenBereikFout&) {
    } catch (const OverloopFout&) {
    }
    // Also reached after either exception, which leaves `datum` empty. No counter has been raised
    // yet, so a refused line does not show up in the totals.
    if (!datum)
        return std::nullopt;

    // Both sides are cut to whole seconds, so losing a fraction alone does not count as an
    // adjustment.
    if (geschrevenLokaal != OpSecondenAfgekapt(lokaal))
        ++tellers.bijgesteld;

    const QString zone = isLmt ? QStringLiteral("LMT") : Zone(zoneId, utc);

    // The order and widths below make up the record: 23 name, 3 month, 3 day, a comma, 5 year, 11
    // time, a space, 3 zone, 6 offset, 9 longitude, a space, 8 latitude, a space, 25 place and a
    // space, 101 in all.
    QString regel;
    regel.reserve(RegelLengte);
    regel += TekstVeld(naam, NaamBreedte, NaamloosStandaard, tellers);
    regel += Maanden[datum->maand - 1];
    regel += Getal(datum->dag, 3);
    regel += u',';
    regel += Getal(datum->jaar, 5);
    regel += Tijd(geschrevenLokaal);
    regel += u' ';
    regel += zone.leftJustified(3, u' ', true);
    // For local mean time the seconds are lost here: 19 min 37 s is written as "-00:19". The zone
    // LMT tells a reader to take the offset from the longitude.
    regel += AfwijkingTekst(geschrevenAfwijking);
    regel += lengteTekst.tekst.rightJustified(9);
    regel += u' ';
    regel += breedteTekst.tekst.rightJustified(8);
    regel += u' ';
    regel += TekstVeld(plaats, PlaatsBreedte, QString(), tellers);
    regel += u' ';
    if (geschreven)
        *geschreven = geschrevenLokaal;
    return regel;
}

std::optional<KalenderDatum::Delen> QuickchartSchrijver::Datum(const DatumTijd& moment)
{
    const KalenderDatum::Delen delen = KalenderDatum::DelenVan(moment);
    // Tests the year as it will be printed, after the conversion to the written calendar, and not
    // the year of `moment` itself.
    if (delen.jaar < 1 || delen.jaar > 9999)
        return std::nullopt;
    return delen;
}

QString QuickchartSchrijver::Tijd(const DatumTijd& moment)
{
    const int uur = moment.Uur();
    // Hours 0 and 12 both show as 12: 0 gives "12 AM", 12 gives "12 PM" and 14 gives "02 PM".
    const int klok = uur % 12 == 0 ? 12 : uur % 12;
    return TweeCijfers(klok) % u':' % TweeCijfers(moment.Minuut()) % u':' % TweeCijfers(moment.Seconde())
           % (uur < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString QuickchartSchrijver::AfwijkingTekst(Duur afwijking)
{
    const qint64 ticks = afwijking.Ticks();
    const qint64 grootte = ticks < 0 ? -ticks : ticks;
    const qint64 minuten = grootte / Duur::TicksPerMinuut;
    // The sign is the reverse of the usual one: an hour east of UTC becomes "-01:00", an hour west
    // "+01:00", and zero gets "+".
    return (ticks > 0 ? u'-' : u'+') % TweeCijfers(minuten / 60) % u':' % TweeCijfers(minuten % 60);
}

QuickchartSchrijver::HoekTekst QuickchartSchrijver::Hoek(double waarde, QChar positief, QChar negatief, int cijfers)
{
    // std::round takes halves away from zero.
    const auto seconden = static_cast<qint64>(std::round(std::abs(waarde) * 3600.0));
    // Splitting a total that is already rounded lets a carry run through, so the text never shows
    // 60 seconds or minutes. 52.3675 is 188523 s: 52 degrees, 3142 - 3120 = 22 minutes and 3
    // seconds. 4.99999 rounds to 18000 s and gives exactly 5 degrees.
    const qint64 graden = seconden / 3600;
    const qint64 minuten = seconden / 60 - 60 * graden;
    HoekTekst hoek;
    // The letter follows the unrounded value: zero takes the positive letter, and a tiny negative
    // value keeps the negative one even when all its digits are 0.
    hoek.tekst = Getal(graden, cijfers, u'0') % (waarde < 0 ? negatief : positief) % TweeCijfers(minuten) % u'\''
                 % TweeCijfers(seconden % 60);
    hoek.afgerond = static_cast<double>(seconden) / 3600.0 * (waarde < 0 ? -1.0 : 1.0);
    return hoek;
}

QString QuickchartSchrijver::Zone(const std::optional<QString>& zoneId, const DatumTijd& utc)
{
    if (IsLeeg(zoneId))
        return Blanco;
    try {
        const auto zone = UitgebreideTzdbBron::Lading().Provider->Zone(*zoneId);
        if (!zone)
            return Blanco;
        const QString afkorting = zone->AfkortingOp(utc);
        // Abbreviations such as "CEST" or "+03" do not pass, since the column takes exactly three
        // capitals. LMT is turned down below as well, because a reader would then compute the
        // offset from the longitude instead of using the written one.
        const bool drieLetters = afkorting.size() == 3 && std::all_of(afkorting.cbegin(), afkorting.cend(), [](QChar c) {
                                     return c >= u'A' && c <= u'Z';
                                 });
        // A summer name in winter (or the reverse) would make a reader take the
        // wrong half of the year; a blank column is safer.
        if (!drieLetters || afkorting == QStringLiteral("LMT")
            || QuickchartWaarden::DuidtOpZomertijd(afkorting) != zone->IsZomertijdOp(utc))
            return Blanco;
        return afkorting;
    } catch (const ArgumentBuitenBereikFout&) {
        // An instant that the zone data cannot handle costs the abbreviation, not the line.
        return Blanco;
    } catch (const OverloopFout&) {
        return Blanco;
    }
}

QString QuickchartSchrijver::TekstVeld(const std::optional<QString>& tekst, qsizetype breedte,
                                       const QString& standaard, Tellers& tellers)
{
    // Joins a letter and its combining accent first: e followed by a combining diaeresis becomes
    // ë, which the code page holds. Left apart, the accent would turn into a "?".
    const QString genormaliseerd = tekst ? tekst->normalized(QString::NormalizationForm_C) : QString();
    QString veld;
    veld.reserve(genormaliseerd.size());
    for (qsizetype i = 0; i < genormaliseerd.size(); ++i) {
        char32_t teken = genormaliseerd[i].unicode();
        // A surrogate pair is one character, so it yields one "?" and counts once.
        if (QChar::isHighSurrogate(teken) && i + 1 < genormaliseerd.size()
            && genormaliseerd[i + 1].isLowSurrogate()) {
            teken = QChar::surrogateToUcs4(genormaliseerd[i], genormaliseerd[i + 1]);
            ++i;
        }
        // Control characters become spaces without being counted; a line break left in a name
        // would split the record in two.
        if (teken <= 0x1F || (teken >= 0x7F && teken <= 0x9F)) {
            veld += u' ';
        } else if (PastInTekenset(teken)) {
            veld += QChar(static_cast<char16_t>(teken));
        } else {
            veld += u'?';
            ++tellers.vervangen;
        }
    }
    // Trimmed before the width is tested, so that outer blanks do not cost any text or cause a
    // count.
    veld = veld.trimmed();
    if (veld.isEmpty())
        veld = standaard;
    // Counts once per shortened field, however much is cut, whereas replacements are counted per
    // character.
    if (veld.size() > breedte) {
        veld.truncate(breedte);
        ++tellers.afgekapt;
    }
    return veld.leftJustified(breedte, u' ');
}

bool QuickchartSchrijver::PastInTekenset(char32_t teken)
{
    // Asks the same code page that encodes the finished line, so that what passes here can also be
    // written.
    return Windows1252::ProbeerCodeerTeken(teken).has_value();
}

QString QuickchartSchrijver::PlaatsTekst(const std::optional<QString>& stad, const std::optional<QString>& land)
{
    // With both parts blank this returns the city as it is, possibly only white space, which
    // TekstVeld trims away.
    if (IsLeeg(land))
        return stad.value_or(QString());
    if (IsLeeg(stad))
        return *land;
    return *stad % QStringLiteral(", ") % *land;
}

} // namespace Kern
