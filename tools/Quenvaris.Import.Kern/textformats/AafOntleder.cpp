#include "textformats/AafOntleder.h"

#include "basis/Fouten.h"
#include "basis/GetalTekst.h"
#include "basis/TekstWit.h"
#include "model/JuliaanseDag.h"
#include "textformats/AafWaarden.h"
#include "textformats/KalenderDatum.h"

namespace Kern {

namespace {

Melding Nieuw(MeldingSoort soort, const QString& onderwerp, std::optional<QString> detail, qint32 n)
{
    Melding melding;
    melding.Soort = soort;
    melding.Onderwerp = onderwerp;
    melding.Detail = std::move(detail);
    melding.BronPersoonId = n;
    return melding;
}

// Whether the local time less its offset lies within a minute of the instant;
// in ticks, as that difference may lie outside the calendar.
bool IsZelfdeMinuut(const DatumTijd& lokaal, Duur afwijking, const DatumTijd& utc) noexcept
{
    const qint64 verschil = lokaal.Ticks() - afwijking.Ticks() - utc.Ticks();
    return verschil > -Duur::TicksPerMinuut && verschil < Duur::TicksPerMinuut;
}

} // namespace

AafOntleder::AafRecord::AafRecord(qint32 nummer)
    : m_nummer(nummer)
{
}

bool AafOntleder::AafRecord::ProbeerSubrecord(QStringView sleutel)
{
    if (sleutel.size() < 3 || sleutel.first(3).compare(u"sub", Qt::CaseInsensitive) != 0)
        return false;
    QStringView rest = sleutel.sliced(3);
    // Without the "_" the key is an ordinary one (#SUB1:), which must not end
    // the record and hide its later lines.
    const qsizetype streep = rest.indexOf(u'_');
    if (streep <= 0)
        return false;
    rest = rest.first(streep);
    for (QChar teken : rest) {
        if (teken < u'0' || teken > u'9')
            return false;
    }
    return true;
}

void AafOntleder::AafRecord::Voeg(const QString& sleutel, const QString& waarde)
{
    if (ProbeerSubrecord(sleutel)) {
        m_subrecords.push_back(sleutel);
        m_inSubrecord = true;
        return;
    }
    // What follows a sub-record belongs to it, and sub-records are not read.
    if (m_inSubrecord)
        return;
    if (sleutel == u"A93") {
        m_a93 = Velden(waarde);
    } else if (sleutel == u"B93") {
        m_b93 = Velden(waarde);
    } else if (sleutel == u"SRC" || sleutel == u"VIA" || sleutel == u"COM") {
        const QString regel = waarde.trimmed();
        if (!regel.isEmpty() && regel != u"*")
            m_notities.push_back(regel);
    }
}

QString AafOntleder::AafRecord::Weergavenaam() const
{
    QStringList delen;
    for (const auto& deel : {Veld(m_a93, 1), Veld(m_a93, 0)}) {
        if (deel && !TekstWit::Bijsnijden(*deel).isEmpty())
            delen.append(*deel);
    }
    if (delen.isEmpty())
        return QStringLiteral("AAF-record ") + QString::number(m_nummer);
    return delen.join(u' ');
}

std::optional<AafOntleder::AafRecord::Coordinaten> AafOntleder::AafRecord::LeesCoordinaten(bool& beideAanwezig) const
{
    const auto breedteTekst = Veld(m_b93, 1);
    const auto lengteTekst = Veld(m_b93, 2);
    beideAanwezig = breedteTekst && lengteTekst;
    if (!beideAanwezig)
        return std::nullopt;
    const auto breedte = AafWaarden::ProbeerCoordinaat(*breedteTekst, u'n', u's', 90);
    const auto lengte = AafWaarden::ProbeerCoordinaat(*lengteTekst, u'e', u'w', 180);
    if (!breedte || !lengte)
        return std::nullopt;
    return Coordinaten{*breedte, *lengte};
}

BronPersoon AafOntleder::AafRecord::NaarPersoon(std::vector<Melding>& meldingen) const
{
    const QString naam = Weergavenaam();
    for (const QString& sleutel : m_subrecords)
        meldingen.push_back(Nieuw(MeldingSoort::AafSubrecordOvergeslagen, naam, sleutel, m_nummer));

    BronPersoon persoon;
    persoon.Id = m_nummer;
    persoon.Voornaam = Veld(m_a93, 1).value_or(QString());
    persoon.Achternaam = Veld(m_a93, 0).value_or(QString());
    persoon.GeboorteStad = Veld(m_a93, 5);
    persoon.GeboorteLand = Veld(m_a93, 6);
    if (!m_notities.empty()) {
        QString notities = m_notities.front();
        for (size_t i = 1; i < m_notities.size(); ++i)
            notities += QStringLiteral("\r\n") + m_notities[i];
        persoon.Notities = notities;
    }

    bool beideAanwezig = false;
    const auto coordinaten = LeesCoordinaten(beideAanwezig);
    if (coordinaten) {
        persoon.Breedtegraad = coordinaten->breedte;
        persoon.Lengtegraad = coordinaten->lengte;
    } else if (beideAanwezig) {
        meldingen.push_back(Nieuw(MeldingSoort::OngeldigeCoordinaat, naam,
                                  *Veld(m_b93, 1) + QStringLiteral(" / ") + *Veld(m_b93, 2), m_nummer));
    }

    const auto juliaans = JuliaansMoment();
    const auto datumTekst = Veld(m_a93, 3);
    const auto datum = datumTekst ? AafWaarden::ProbeerDatum(*datumTekst) : std::nullopt;
    const auto tijdTekst = Veld(m_a93, 4);
    const auto tijd = tijdTekst ? AafWaarden::ProbeerTijd(*tijdTekst) : std::nullopt;
    // 24:00 on the last day of 9999 lies beyond every moment: as unreadable as a bad date.
    const auto lokaal = datum ? KalenderDatum::MetTijd(*datum, tijd.value_or(Duur())) : std::nullopt;
    const QString zomertijd = Veld(m_b93, 4).value_or(QStringLiteral("0"));
    const auto zone = Veld(m_b93, 3);
    const auto afwijking =
        lokaal ? AafWaarden::Afwijking(zone.value_or(QString()), zomertijd,
                                       coordinaten ? std::optional<double>(coordinaten->lengte) : std::nullopt)
               : std::nullopt;

    if (juliaans) {
        // The Julian day gives the instant only. The clock time and offset the
        // record wrote beside it are kept when they tell the same instant, so
        // that the chart keeps its local time and its date; else the day wins.
        if (!tijd || !afwijking || !IsZelfdeMinuut(*lokaal, *afwijking, *juliaans)) {
            persoon.LokaleGeboorteTijd = *juliaans;
            persoon.Afwijking = Duur();
            return persoon;
        }
    } else if (!lokaal) {
        meldingen.push_back(Nieuw(MeldingSoort::OnleesbaarMoment, naam, datumTekst, m_nummer));
        return persoon;
    } else if (!afwijking) {
        // A zone that reads beside a daylight flag that does not: the flag is what failed.
        const bool vlagOnbekend = !AafWaarden::IsGemiddeldePlaatselijkeTijd(zomertijd) && zone &&
                                  AafWaarden::ProbeerOffset(*zone) && !AafWaarden::ProbeerZomertijd(zomertijd);
        meldingen.push_back(
            Nieuw(MeldingSoort::OnleesbaarMoment, naam, vlagOnbekend ? std::optional<QString>(zomertijd) : zone,
                  m_nummer));
        return persoon;
    }
    if (AafWaarden::IsGemiddeldePlaatselijkeTijd(zomertijd)) {
        meldingen.push_back(Nieuw(MeldingSoort::GemiddeldePlaatselijkeTijd, naam, std::nullopt, m_nummer));
        KaartDetails details;
        details.IsLmt = true;
        persoon.RadixDetails = details;
    }
    persoon.LokaleGeboorteTijd = *lokaal;
    persoon.Afwijking = *afwijking;
    persoon.TijdOnbekend = !tijd;
    return persoon;
}

std::optional<DatumTijd> AafOntleder::AafRecord::JuliaansMoment() const
{
    const auto dagTekst = Veld(m_b93, 0);
    if (!dagTekst)
        return std::nullopt;
    const auto dag = GetalTekst::ProbeerDecimaal(*dagTekst);
    return dag ? JuliaanseDag::ProbeerNaarMoment(*dag) : std::nullopt;
}

void AafOntleder::Ontleed(const Reeks<QString>& regels, const std::function<void(const BronPersoon&)>& persoon,
                          const std::function<void(const std::vector<Melding>&)>& meldingen)
{
    if (regels.IsAfwezig())
        throw ArgumentNullFout(QStringLiteral("regels"));
    if (!persoon)
        throw ArgumentNullFout(QStringLiteral("persoon"));
    if (!meldingen)
        throw ArgumentNullFout(QStringLiteral("meldingen"));
    std::vector<Melding> lijst;
    std::optional<AafRecord> open;
    qint32 teller = 0;
    const auto sluit = [&] {
        if (!open)
            return;
        const BronPersoon gelezen = open->NaarPersoon(lijst);
        if (!lijst.empty()) {
            meldingen(lijst);
            lijst.clear();
        }
        persoon(gelezen);
        open.reset();
    };
    QString sleutel;
    QString waarde;
    for (const QString& regel : regels) {
        if (!ProbeerChunk(regel, sleutel, waarde))
            continue;
        if (sleutel == u"A93") {
            sluit();
            open.emplace(++teller);
        }
        if (open)
            open->Voeg(sleutel, waarde);
    }
    sluit();
}

bool AafOntleder::ProbeerChunk(const QString& regel, QString& sleutel, QString& waarde)
{
    if (regel.size() < 2 || regel[0] != u'#')
        return false;
    const qsizetype dubbelePunt = regel.indexOf(u':', 1);
    if (dubbelePunt < 0)
        return false;
    const QStringView kern = TekstWit::Bijsnijden(QStringView(regel).sliced(1, dubbelePunt - 1));
    if (kern.isEmpty())
        return false;
    sleutel = kern.toString();
    waarde = regel.mid(dubbelePunt + 1);
    return true;
}

QStringList AafOntleder::Velden(const QString& waarde)
{
    QStringList velden = waarde.split(u',');
    for (QString& veld : velden)
        veld = veld.trimmed();
    return velden;
}

std::optional<QString> AafOntleder::Veld(const QStringList& velden, qsizetype index)
{
    if (index < 0 || index >= velden.size())
        return std::nullopt;
    const QString& veld = velden[index];
    if (veld.isEmpty() || veld == u"*")
        return std::nullopt;
    return veld;
}

} // namespace Kern
