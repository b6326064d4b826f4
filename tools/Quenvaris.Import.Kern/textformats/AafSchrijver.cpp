/*
 * Turns the persons of a source into text records on a stream and reports what cannot go along.
 * Schrijf gathers the notices in a vector; SchrijfNaarOntvanger does the work: it checks the
 * arguments, reports lost folders and charts, then walks the persons. A person either gets a
 * notice or goes through SchrijfRecord, where Regels builds the complete record before its first
 * line enters the buffer of Uitvoer. The buffer must be flushed with Spoel at the end. The helpers
 * for fields, coordinates, offset, date and time are static and keep no state.
 */
#include "textformats/AafSchrijver.h"

#include "basis/Fouten.h"
#include "basis/Latijn1.h"
#include "basis/TekstWit.h"
#include "model/BronInhoudExtensies.h"
#include "model/FictieveVragensteller.h"
#include "textformats/QuickchartSchrijver.h"

#include <QStringBuilder>

#include <cmath>

namespace Kern {

namespace {

    // Digits without a thousands separator whatever the locale.
    QString TweeCijfers(qint64 waarde) { return QString::number(waarde).rightJustified(2, u'0'); }

    Melding PersoonsMelding(MeldingSoort soort, const BronPersoon& persoon, std::optional<QString> detail = {})
    {
        return Melding{soort, persoon.VolledigeNaam(), std::move(detail), persoon.Id, std::nullopt};
    }

} // namespace

AafSchrijver::Uitvoer::Uitvoer(Stroom& doel)
    : m_stroom(doel, true)
{
}

void AafSchrijver::Uitvoer::SchrijfRegel(const QString& regel)
{
    // Encoded per line, with the LF added as a byte afterwards, so that no text layer can turn it
    // into another line end.
    QByteArray bytes = Latijn1::Codeer(regel);
    bytes.append('\n');
    m_stroom.Schrijf(bytes.constData(), bytes.size());
}

void AafSchrijver::Uitvoer::Spoel()
{
    m_stroom.Spoel();
}

std::vector<Melding> AafSchrijver::Schrijf(IBronInhoud* inhoud, Stroom* doel, const AnnuleringsToken& token)
{
    std::vector<Melding> meldingen;
    // The vector is local, so an exception also drops the notices gathered until then.
    SchrijfNaarOntvanger(inhoud, doel, VerzamelIn(meldingen), token);
    return meldingen;
}

void AafSchrijver::SchrijfNaarOntvanger(IBronInhoud* inhoud, Stroom* doel, const MeldingOntvanger& meldingen,
                                        const AnnuleringsToken& token)
{
    if (!inhoud)
        throw ArgumentNullFout(QStringLiteral("inhoud"));
    if (!doel)
        throw ArgumentNullFout(QStringLiteral("doel"));
    if (!meldingen)
        throw ArgumentNullFout(QStringLiteral("ontvanger"));

    Uitvoer uitvoer(*doel);
    // Before the persons, so that the totals come ahead of the notices per person; the tests
    // compare that order.
    VoegVerliesMeldingenToe(*inhoud, meldingen);
    for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(inhoud, PaginaGrootte)) {
        // Asked before each person, so that a cancellation falls between two records and not
        // inside one.
        token.WerpAlsAangevraagd();
        // Tested before the birth data: a querent without usable data gets the querent notice, not
        // the one about missing data. The flag comes first and spares fetching the charts.
        if (persoon.IsLosseUurhoek
            || FictieveVragensteller::Herkent(&persoon, Reeks<BronHoroscoop>::VanLijst(inhoud->HoroscopenVan(persoon.Id)))) {
            meldingen(PersoonsMelding(MeldingSoort::FictieveVragenstellerNietGeexporteerd, persoon));
        } else if (!persoon.HeeftBruikbareGeboortegegevens()
                   || !BronPersoon::IsOpAarde(persoon.Breedtegraad, persoon.Lengtegraad)) {
            // A coordinate beyond the globe, or one that is no number, has no text
            // that the format's reader takes back.
            meldingen(PersoonsMelding(MeldingSoort::PersoonZonderGeboortegegevens, persoon));
        } else {
            // Regels dereferences the birth time and both coordinates without a check, so it
            // relies on the tests above having sent incomplete persons away.
            SchrijfRecord(persoon, uitvoer, meldingen);
        }
    }
    // Reached only when the loop runs to its end. After a cancellation the buffered lines stay out
    // of the target.
    uitvoer.Spoel();
}

void AafSchrijver::VoegVerliesMeldingenToe(const IBronInhoud& inhoud, const MeldingOntvanger& meldingen)
{
    if (const auto mappen = static_cast<qint64>(inhoud.Mappen().size()); mappen > 0)
        meldingen(Melding{MeldingSoort::ExportMappenVervallen, std::nullopt, QString::number(mappen), std::nullopt,
                          std::nullopt});
    if (const qint64 kaarten = inhoud.AantalHoroscopen(); kaarten > 0)
        meldingen(Melding{MeldingSoort::ExportAfgeleideVervallen, std::nullopt, QString::number(kaarten), std::nullopt,
                          std::nullopt});
}

void AafSchrijver::SchrijfRecord(const BronPersoon& persoon, Uitvoer& uitvoer, const MeldingOntvanger& meldingen)
{
    if (const auto regels = Regels(persoon, meldingen)) {
        for (const QString& regel : *regels)
            uitvoer.SchrijfRegel(regel);
    }
}

std::optional<QStringList> AafSchrijver::Regels(const BronPersoon& persoon, const MeldingOntvanger& meldingen)
{
    const DatumTijd& geboorte = *persoon.LokaleGeboorteTijd;
    // Settled before any text field, so that a person whose date cannot be written gives one
    // notice and none about characters.
    const auto datum = DatumTekst(geboorte);
    if (!datum) {
        meldingen(PersoonsMelding(MeldingSoort::ExportJaarBuitenBereik, persoon, QString::number(geboorte.Jaar())));
        return std::nullopt;
    }
    const QChar komma = u',';
    const QString ster = QStringLiteral("*");
    // Field by field, so that the notices come in field order.
    const QString achternaam = Veilig(persoon.Achternaam, persoon, meldingen);
    const QString voornaam = Veilig(SamengesteldeVoornaam(persoon), persoon, meldingen);
    const QString tijd = persoon.TijdOnbekend ? ster : TijdTekst(geboorte);
    const QString stad = Veilig(persoon.GeboorteStad, persoon, meldingen);
    const QString land = Veilig(persoon.GeboorteLand, persoon, meldingen);

    QStringList regels;
    // The third field is a star for every person.
    regels << (QStringLiteral("#A93:") % achternaam % komma % voornaam % komma % ster % komma % *datum % komma % tijd
               % komma % stad % komma % land);
    // A missing offset is written as zero, "0he", and can then no longer be told from a real zero.
    regels << (QStringLiteral("#B93:*,") % Coordinaat(*persoon.Breedtegraad, u'n', u's') % komma
               % Coordinaat(*persoon.Lengtegraad, u'e', u'w') % komma % Offset(persoon.Afwijking.value_or(Duur()))
               % QStringLiteral(",0"));
    if (persoon.Notities && !TekstWit::Bijsnijden(*persoon.Notities).isEmpty()) {
        // Splitting at LF and then at CR takes CR LF, LF and CR alike. Empty pieces yield nothing,
        // but a line of spaces does give a "#COM:*": "a\r\n\r\n  \nb" becomes a, * and b.
        for (const QStringView stuk : QStringView(*persoon.Notities).tokenize(u'\n')) {
            for (const QStringView regel : stuk.tokenize(u'\r', Qt::SkipEmptyParts))
                regels << (QStringLiteral("#COM:") % VeiligVrijeTekst(regel.toString(), persoon, meldingen));
        }
    }
    return regels;
}

QString AafSchrijver::SamengesteldeVoornaam(const BronPersoon& persoon)
{
    const QString voornaam = persoon.Voornaam.value_or(QString());
    if (!persoon.Tussenvoegsels || TekstWit::Bijsnijden(*persoon.Tussenvoegsels).isEmpty())
        return voornaam;
    // The trim matters when one part is missing or padded: no first name with " de " gives "de",
    // without the joining space.
    return QString(voornaam % u' ' % *persoon.Tussenvoegsels).trimmed();
}

QString AafSchrijver::Veilig(const std::optional<QString>& tekst, const BronPersoon& persoon,
                             const MeldingOntvanger& meldingen)
{
    return MaakVeilig(tekst, true, persoon, meldingen);
}

QString AafSchrijver::VeiligVrijeTekst(const std::optional<QString>& tekst, const BronPersoon& persoon,
                                       const MeldingOntvanger& meldingen)
{
    return MaakVeilig(tekst, false, persoon, meldingen);
}

QString AafSchrijver::MaakVeilig(const std::optional<QString>& tekst, bool kommasVervangen, const BronPersoon& persoon,
                                 const MeldingOntvanger& meldingen)
{
    if (!tekst || tekst->isEmpty())
        return QStringLiteral("*");
    // Composed first: a letter and its separate accent (as some file systems
    // hand names over) would otherwise lose the accent to a "?".
    QString schoon = tekst->normalized(QString::NormalizationForm_C);
    // The format has no quoting: a comma would split the field, a line end the line.
    for (QChar& teken : schoon) {
        if (teken == u'\r' || teken == u'\n' || (kommasVervangen && teken == u','))
            teken = u' ';
    }
    // Trimmed after the replacing, so that " , " ends up empty and becomes a star.
    schoon = schoon.trimmed();
    // Encoding and decoding again shows the text as a reader will see it. Any difference means
    // that a character was replaced, which gives one notice per field however many were lost.
    const QString gecodeerd = Latijn1::Decodeer(Latijn1::Codeer(schoon));
    if (gecodeerd != schoon)
        meldingen(PersoonsMelding(MeldingSoort::ExportTekenNietInTekenset, persoon, schoon));
    return gecodeerd.isEmpty() ? QStringLiteral("*") : gecodeerd;
}

QString AafSchrijver::Coordinaat(double waarde, QChar positief, QChar negatief)
{
    const double grootte = std::abs(waarde);
    auto graden = static_cast<qint64>(std::trunc(grootte));
    // Half a minute goes to the even minute, as the format's other writers do.
    auto minuten = static_cast<qint64>(std::nearbyint((grootte - static_cast<double>(graden)) * 60.0));
    // Rounding can fill the degree: 52.9999 leaves 59.994 minutes, which round to 60 and must
    // become 53n00, not 52n60.
    if (minuten == 60) {
        ++graden;
        minuten = 0;
    }
    // The letter follows the sign of the value itself, as the degrees may be 0: -0.25 gives 0w15.
    return QString::number(graden) % (waarde < 0 ? negatief : positief) % TweeCijfers(minuten);
}

QString AafSchrijver::Offset(Duur afwijking)
{
    const qint64 ticks = afwijking.Ticks();
    // Parts of a second are cut off, towards zero for both signs.
    const qint64 seconden = (ticks < 0 ? -ticks : ticks) / Duur::TicksPerSeconde;
    QString tekst = QString::number(seconden / 3600) % u'h' % (ticks < 0 ? u'w' : u'e');
    const qint64 minuten = seconden / 60 % 60;
    const qint64 rest = seconden % 60;
    // Seconds need the minutes before them even when those are 0: minus five seconds gives
    // "0hw00:05", and 19 minutes 32 gives "0he19:32".
    if (minuten != 0 || rest != 0)
        tekst += TweeCijfers(minuten);
    if (rest != 0)
        tekst += u':' % TweeCijfers(rest);
    return tekst;
}

std::optional<QString> AafSchrijver::DatumTekst(const DatumTijd& moment)
{
    // The calendar choice and the range of years come from the Quickchart writer; an empty result
    // becomes a notice in Regels.
    const auto datum = QuickchartSchrijver::Datum(moment);
    if (!datum)
        return std::nullopt;
    return QString::number(datum->dag) % u'.' % QString::number(datum->maand) % u'.' % QString::number(datum->jaar);
}

QString AafSchrijver::TijdTekst(const DatumTijd& moment)
{
    QString tekst = QString::number(moment.Uur()) % u':' % TweeCijfers(moment.Minuut());
    if (moment.Seconde() != 0)
        tekst += u':' % TweeCijfers(moment.Seconde());
    return tekst;
}

} // namespace Kern
