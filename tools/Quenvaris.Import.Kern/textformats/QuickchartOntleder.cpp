/*
 * Turns the fixed-width lines of a Quick*Chart file into persons and notices. RegelsUitStroom
 * yields the lines of a Latin-1 stream, drops a byte-order mark and decodes the name and place
 * columns again without changing their width. Ontleed numbers the non-blank lines and has
 * OntleedRegel cut each into fields. A field that cannot be read leaves its part of the person
 * empty and adds a notice, while the rest of the line is still used.
 */
#include "textformats/QuickchartOntleder.h"

#include "basis/Fouten.h"
#include "basis/GetalTekst.h"
#include "basis/Latijn1.h"
#include "basis/TekstRegels.h"
#include "basis/TekstWit.h"
#include "basis/Utf8.h"
#include "basis/Windows1252.h"
#include "exchange/ZodxTijdHelper.h"
#include "model/RegelBronLezer.h"
#include "textformats/KalenderDatum.h"
#include "textformats/QuickchartWaarden.h"

namespace Kern {

namespace {

// The place column starts here, so a line cut off at this point still holds the name, moment,
// zone, offset and coordinates.
constexpr qsizetype KortsteRegel = 75;
constexpr qsizetype NaamBegin = 0;
constexpr qsizetype NaamBreedte = 23;
constexpr qsizetype PlaatsBegin = 75;
constexpr qsizetype PlaatsBreedte = 25;

// The characters [begin, eind) as far as the line reaches, trimmed.
QStringView Kolom(const QString& regel, qsizetype begin, qsizetype eind)
{
    // The result is a view into regel and is valid only as long as that string lives unchanged. A
    // line that ends inside the column gives the part it has: 80 characters leave 5 for the
    // columns 75 to 100.
    if (begin >= regel.size())
        return {};
    return TekstWit::Bijsnijden(QStringView(regel).sliced(begin, std::min(eind, regel.size()) - begin));
}

std::optional<int> Geheel(QStringView tekst)
{
    const auto getal = GetalTekst::ProbeerGeheel(tekst);
    // The range is tested before the cast, so a number too large for int counts as unreadable
    // instead of being cut down.
    if (!getal || *getal < std::numeric_limits<int>::min() || *getal > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*getal);
}

Melding Nieuw(MeldingSoort soort, const QString& onderwerp, std::optional<QString> detail, qint32 n)
{
    Melding melding;
    melding.Soort = soort;
    melding.Onderwerp = onderwerp;
    melding.Detail = std::move(detail);
    melding.BronPersoonId = n;
    return melding;
}

struct Coordinaten {
    double breedte;
    double lengte;
};

std::optional<Coordinaten> LeesCoordinaten(const QString& regel, const QString& naam, qint32 n,
                                           std::vector<Melding>& meldingen)
{
    const QStringView breedteTekst = Kolom(regel, 66, 75);
    const QStringView lengteTekst = Kolom(regel, 56, 66);
    const auto breedte = QuickchartWaarden::ProbeerCoordinaat(breedteTekst, u'N', u'S', 90);
    const auto lengte = QuickchartWaarden::ProbeerCoordinaat(lengteTekst, u'E', u'W', 180);
    // Latitude and longitude stand or fall together: if either is unreadable, one notice shows
    // both texts and neither value is kept.
    if (!breedte || !lengte) {
        meldingen.push_back(Nieuw(MeldingSoort::OngeldigeCoordinaat, naam,
                                  breedteTekst.toString() + QStringLiteral(" / ") + lengteTekst.toString(), n));
        return std::nullopt;
    }
    return Coordinaten{*breedte, *lengte};
}

// Fails in two stages, each with one notice: first when a field is unreadable, with the raw texts
// as detail, then when the fields are readable but form no existing moment, with the numbers as
// detail.
std::optional<DatumTijd> LeesMoment(const QString& regel, const QString& naam, qint32 n,
                                    std::vector<Melding>& meldingen)
{
    const QStringView maandTekst = Kolom(regel, 23, 26);
    const QStringView dagTekst = Kolom(regel, 26, 29);
    // Starts at 30 because position 29 holds the comma after the day.
    const QStringView jaarTekst = Kolom(regel, 30, 35);
    const QStringView tijdTekst = Kolom(regel, 35, 47);
    const auto maand = QuickchartWaarden::ProbeerMaand(maandTekst);
    const auto dag = Geheel(dagTekst);
    const auto jaar = Geheel(jaarTekst);
    const auto tijd = QuickchartWaarden::ProbeerTijd(tijdTekst);
    if (!maand || !dag || !jaar || !tijd) {
        const QString detail = maandTekst.toString() + u' ' + dagTekst.toString() + u' ' + jaarTekst.toString() +
                               u' ' + tijdTekst.toString();
        meldingen.push_back(Nieuw(MeldingSoort::OnleesbaarMoment, naam, detail.trimmed(), n));
        return std::nullopt;
    }
    const auto datum = QuickchartWaarden::ProbeerDatum(*dag, *maand, *jaar);
    // 24:00 on the last day of 9999 lies beyond every moment: no moment either.
    const auto moment = datum ? KalenderDatum::MetTijd(*datum, *tijd) : std::nullopt;
    if (!moment) {
        meldingen.push_back(Nieuw(MeldingSoort::OnleesbaarMoment, naam,
                                  QString::number(*dag) + u'-' + QString::number(*maand) + u'-' +
                                      QString::number(*jaar),
                                  n));
    }
    return moment;
}

} // namespace

Reeks<QString> QuickchartOntleder::RegelsUitStroom(QTextStream& lezer, const AnnuleringsToken& token,
                                                   qsizetype grootsteRegel)
{
    const Reeks<QString> regels = RegelBronLezer::Regels(lezer, token, grootsteRegel);
    return Reeks<QString>::VanGenerator([regels]() {
        std::shared_ptr<Teller<QString>> teller = regels.MaakTeller();
        // Created anew for each enumeration, together with the counter. The shared pointer lets
        // the inner lambda change the flag, and copies of that lambda keep the same state.
        auto eerste = std::make_shared<bool>(true);
        return Reeks<QString>::Generator([teller, eerste]() -> std::optional<QString> {
            if (!teller->Volgende())
                return std::nullopt;
            QString regel = teller->Huidig();
            if (*eerste) {
                *eerste = false;
                // A UTF-8 byte-order mark, seen through Latin-1.
                if (regel.size() > 2 && regel.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
                    regel.remove(0, 3);
            }
            // Runs after the mark is removed, since three extra characters would shift each
            // column. The name comes back at its old width, so PlaatsBegin still points at the
            // place.
            regel = HerlesTekstveld(regel, NaamBegin, NaamBreedte);
            return HerlesTekstveld(regel, PlaatsBegin, PlaatsBreedte);
        });
    });
}

// Decodes one column again from the bytes that its Latin-1 characters stand for, as UTF-8 if they
// are valid and otherwise as Windows-1252. The column keeps its length: Zoë in 23 bytes is 4 bytes
// plus 19 spaces, decodes to 22 characters and gets one space back.
QString QuickchartOntleder::HerlesTekstveld(const QString& regel, qsizetype begin, qsizetype breedte)
{
    if (begin < 0 || breedte < 0)
        throw ArgumentBuitenBereikFout(begin < 0 ? QStringLiteral("begin") : QStringLiteral("breedte"));
    if (begin >= regel.size())
        return regel;
    const qsizetype lengte = std::min(breedte, regel.size() - begin);
    const QStringView kolom = QStringView(regel).sliced(begin, lengte);
    // Pure ASCII reads the same in all three encodings, so such a column needs no conversion.
    bool ascii = true;
    for (QChar teken : kolom) {
        if (teken.unicode() > 0x7F) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return regel;
    // The line was read as Latin-1, so each character is one byte of the file.
    const QByteArray bytes = Latijn1::Codeer(kolom);
    QString tekst = Utf8::DecodeerStrikt(bytes).value_or(QString());
    if (tekst.isEmpty())
        tekst = Windows1252::Decodeer(bytes);
    // Decoding never gives more UTF-16 units than there were bytes, so padding is enough to
    // restore the width.
    if (tekst.size() < lengte)
        tekst.append(QString(lengte - tekst.size(), u' '));
    QString uit = regel;
    uit.replace(begin, lengte, tekst);
    return uit;
}

void QuickchartOntleder::Ontleed(const Reeks<QString>& regels, const std::function<void(const BronPersoon&)>& persoon,
                                 const std::function<void(const std::vector<Melding>&)>& meldingen)
{
    // Both callbacks are tested before the first line is read, so a missing one cannot stop the
    // work halfway.
    if (!persoon)
        throw ArgumentNullFout(QStringLiteral("persoon"));
    if (!meldingen)
        throw ArgumentNullFout(QStringLiteral("meldingen"));
    std::vector<Melding> lijst;
    qint32 n = 0;
    for (const QString& regel : regels) {
        if (TekstRegels::IsLeegOfWit(regel))
            continue;
        // Lines that yield no person take a number too, so the Ids can have gaps while a notice
        // still points to its line.
        ++n;
        const auto gelezen = OntleedRegel(regel, n, lijst);
        // The notices of a line go out before its person, and the list is emptied so that the next
        // line does not send them again.
        if (!lijst.empty()) {
            meldingen(lijst);
            lijst.clear();
        }
        if (gelezen)
            persoon(*gelezen);
    }
}

// Gives no person only for a line that is too short. Otherwise the person is returned even when
// its moment, coordinates or offset are missing.
std::optional<BronPersoon> QuickchartOntleder::OntleedRegel(const QString& regel, qint32 n,
                                                            std::vector<Melding>& meldingen)
{
    if (regel.size() < KortsteRegel) {
        meldingen.push_back(Nieuw(MeldingSoort::OnleesbaarMoment, QStringLiteral("Quick*Chart-regel ") + QString::number(n),
                                  QString::number(regel.size()) + QStringLiteral(" tekens"), n));
        return std::nullopt;
    }
    QString naam = Kolom(regel, 0, 23).toString();
    if (naam.isEmpty())
        naam = QStringLiteral("Quick*Chart-regel ") + QString::number(n);
    const QStringView plaats = Kolom(regel, 75, 100);

    BronPersoon persoon;
    persoon.Id = n;
    persoon.Voornaam = QString();
    persoon.Achternaam = naam;
    if (!plaats.isEmpty())
        persoon.GeboorteStad = plaats.toString();

    // Read before the zone, because local time takes its offset from the longitude.
    const auto coordinaten = LeesCoordinaten(regel, naam, n, meldingen);
    if (coordinaten) {
        persoon.Breedtegraad = coordinaten->breedte;
        persoon.Lengtegraad = coordinaten->lengte;
    }
    persoon.LokaleGeboorteTijd = LeesMoment(regel, naam, n, meldingen);

    const QStringView zone = Kolom(regel, 47, 50);
    // An ordinary zone takes the offset written in the line. For local time that column is ignored
    // and the offset is computed from the longitude; without coordinates it stays empty, and the
    // notice about the coordinates is the only one.
    if (!QuickchartWaarden::IsGemiddeldePlaatselijkeTijd(zone)) {
        const QStringView afwijkingTekst = Kolom(regel, 50, 56);
        persoon.Afwijking = QuickchartWaarden::ProbeerAfwijking(afwijkingTekst);
        if (!persoon.Afwijking)
            meldingen.push_back(Nieuw(MeldingSoort::OnleesbaarMoment, naam, afwijkingTekst.toString(), n));
    } else if (coordinaten) {
        // Both kinds of local time get the same computed offset. They differ in the notice, and
        // only LMT also marks the chart details.
        const bool lmt = zone.compare(u"LMT", Qt::CaseInsensitive) == 0;
        persoon.Afwijking = ZodxTijdHelper::LmtAfwijking(coordinaten->lengte);
        meldingen.push_back(Nieuw(lmt ? MeldingSoort::GemiddeldePlaatselijkeTijd : MeldingSoort::WarePlaatselijkeTijd,
                                  naam, std::nullopt, n));
        if (lmt) {
            KaartDetails details;
            details.IsLmt = true;
            persoon.RadixDetails = details;
        }
    }
    return persoon;
}

} // namespace Kern
