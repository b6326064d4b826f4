#include "exchange/UitwisselVerwerking.h"

#include "exchange/ZodxConversie.h"
#include "exchange/ZodxKaartVerwijzingen.h"
#include "exchange/ZodxMapVoorbewerking.h"
#include "exchange/ZodxRecordControle.h"
#include "model/Werkbestand.h"

#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <numeric>
#include <utility>

namespace Kern {

namespace {

    void VoegAchter(std::vector<Melding>& doel, const std::vector<Melding>& bron)
    {
        doel.insert(doel.end(), bron.begin(), bron.end());
    }

    // A subject has a few charts: their positions fit on the stack.
    using Posities = QVarLengthArray<qsizetype, 8>;

    // Sorts stably. std::stable_sort takes a heap buffer on every call, which
    // costs more than sorting the few positions of a subject by insertion.
    template <class Minder>
    void SorteerStabiel(Posities& posities, Minder minder)
    {
        if (posities.size() > 16) {
            std::stable_sort(posities.begin(), posities.end(), minder);
            return;
        }
        for (qsizetype i = 1; i < posities.size(); ++i) {
            const qsizetype positie = posities[i];
            qsizetype j = i;
            for (; j > 0 && minder(positie, posities[j - 1]); --j)
                posities[j] = posities[j - 1];
            posities[j] = positie;
        }
    }

} // namespace

UitwisselVerwerking::UitwisselVerwerking(Werkbestand& bestand, ZodxGroteIds ids,
                                         const Leescontext::InstellingLezers& lezers, const Klok& klok)
    : m_bestand(bestand)
    , m_ids(std::move(ids))
    , m_context(lezers, klok)
{
}

std::vector<Melding>& UitwisselVerwerking::Lijst(MeldingStroom stroom)
{
    return m_lijsten[static_cast<size_t>(stroom)];
}

void UitwisselVerwerking::Spoel()
{
    for (size_t i = 0; i < m_lijsten.size(); ++i) {
        if (m_lijsten[i].empty())
            continue;
        m_bestand.Voeg(static_cast<MeldingStroom>(i), m_lijsten[i]);
        m_lijsten[i].clear();
    }
}

QString UitwisselVerwerking::MapUitBestand(qint32 id) const
{
    if (m_ids.Mappen) {
        if (const auto gevonden = m_ids.Mappen->find(id); gevonden != m_ids.Mappen->end())
            return QString::number(gevonden->second);
    }
    return QString::number(id);
}

void UitwisselVerwerking::Mappen(const std::vector<ZodxFolder>& mappen)
{
    std::vector<Melding>& stap5c = Lijst(MeldingStroom::Stap5c);
    std::vector<Melding>& map = Lijst(MeldingStroom::Map);
    QSet<qint32> gezien;
    std::vector<BronMap> behouden;
    behouden.reserve(mappen.size());
    for (const ZodxFolder& folder : mappen) {
        if (gezien.contains(folder.Id)) {
            map.push_back(Melding{MeldingSoort::DubbeleMapId, folder.Name, MapUitBestand(folder.Id), std::nullopt,
                                  std::nullopt});
            continue;
        }
        gezien.insert(folder.Id);
        ZodxRecordControle::MeldOnbekendeLeden(folder.OnbekendeLeden, folder.Name, std::nullopt, stap5c);
        ZodxRecordControle::MeldGenegeerdeLeden(folder.GenegeerdeLeden, folder.Name, std::nullopt, stap5c);
        behouden.push_back(BronMap{folder.Id, folder.Name, folder.ParentId, folder.Protected.value_or(false)});
    }
    m_mappen = ZodxMapVoorbewerking::HerstelMapOuders(std::move(behouden), map, &m_ids);
    Spoel();
}

void UitwisselVerwerking::Pagina(const std::vector<ZodxSubject>& subjects)
{
    // The subjects handed over were all read before the first is converted,
    // and by then many of their records have left the processor's nearer
    // caches: the conversion would wait on its first read of every chart.
    // So while one subject is converted and stored, the processor is asked
    // to fetch the charts of the next, and the list of the one after.
    // The fetches are hints and change nothing else; they stay written out
    // here, as a helper without effects of its own may be optimised away.
    constexpr size_t Regel = 64;
    for (size_t i = 0; i < subjects.size(); ++i) {
        if (i + 2 < subjects.size())
            __builtin_prefetch(subjects[i + 2].Charts.get());
        if (i + 1 < subjects.size() && subjects[i + 1].Charts) {
            for (const ZodxChart& kaart : *subjects[i + 1].Charts) {
                const auto* bytes = reinterpret_cast<const char*>(&kaart);
                for (size_t plek = 0; plek < sizeof(ZodxChart); plek += Regel)
                    __builtin_prefetch(bytes + plek);
            }
        }
        VerwerkSubject(subjects[i]);
    }
    Spoel();
}

void UitwisselVerwerking::VerwerkSubject(const ZodxSubject& subject)
{
    std::vector<Melding>& stap4 = Lijst(MeldingStroom::Stap4);
    std::vector<Melding>& stap5c = Lijst(MeldingStroom::Stap5c);
    if (!m_bestand.VoegSubjectIdToe(subject.Id)) {
        stap4.push_back(Melding{MeldingSoort::ZodxSubjectIdDubbel, subject.DisplayName,
                                ZodxRecordControle::SubjectUitBestand(&m_ids, subject.Id), subject.Id, std::nullopt});
        return;
    }
    std::vector<Melding> overgeslagen;
    std::optional<ZodxConversie::SubjectResultaat> resultaat =
        ZodxConversie::VerwerkSubject(subject, stap4, m_context, &m_ids, overgeslagen);
    if (resultaat) {
        // Read through a const list: a non-const one is detached first, which
        // costs even when it is empty.
        for (const qint32 volgnummer : std::as_const(resultaat->DubbeleVolgnummers))
            m_bestand.VoegDubbelToe(subject.Id, volgnummer);
    }
    if (!resultaat) {
        VoegAchter(stap5c, overgeslagen);
        return;
    }
    m_bestand.VoegPersoonToe(resultaat->Persoon);

    QList<ZodxConversie::KaartUitvoer>& kaarten = resultaat->Kaarten;
    // The entries are taken in chart order through their positions: an
    // entry is large, and sorting them would move every one.
    Posities volgorde(kaarten.size());
    std::iota(volgorde.begin(), volgorde.end(), qsizetype{0});
    SorteerStabiel(volgorde, [&](qsizetype a, qsizetype b) { return kaarten[a].Index < kaarten[b].Index; });
    std::vector<Melding>& stap5a = Lijst(MeldingStroom::Stap5a);
    for (const qsizetype i : volgorde) {
        ZodxConversie::KaartUitvoer& kaart = kaarten[i];
        if (ZodxKaartVerwijzingen::ToetsOpPagina(kaart.Horoscoop ? &*kaart.Horoscoop : nullptr, kaart.IsRadix,
                                                 kaart.OuderMeldingen, kaart.ReferentieMeldingen, kaart.Ouders,
                                                 kaart.Bronnen, stap5a))
            kaart.Vervalt = true;
    }

    // The row of each stored chart, by its position in `kaarten`.
    QVarLengthArray<qint64, 8> rijen(kaarten.size(), -1);
    if (!resultaat->Persoon.IsLosseUurhoek) {
        m_bestand.VoegOverlevendToe(subject.Id, 0);
        Posities opVolgnummer;
        for (const qsizetype i : volgorde)
            if (kaarten[i].Horoscoop && !kaarten[i].Vervalt)
                opVolgnummer.push_back(i);
        SorteerStabiel(opVolgnummer, [&](qsizetype a, qsizetype b) {
            return kaarten[a].Horoscoop->Volgnummer < kaarten[b].Horoscoop->Volgnummer;
        });
        for (const qsizetype i : opVolgnummer) {
            rijen[i] = m_bestand.VoegHoroscoopToe(*kaarten[i].Horoscoop);
            m_bestand.VoegOverlevendToe(subject.Id, kaarten[i].Horoscoop->Volgnummer);
        }
    }
    for (const qsizetype i : volgorde) {
        ZodxConversie::KaartUitvoer& kaart = kaarten[i];
        if (!kaart.Horoscoop || kaart.Vervalt)
            continue;
        if (const auto programma =
                ZodxKaartVerwijzingen::BouwProgramma(*kaart.Horoscoop, rijen[i], kaart.Ouders,
                                                     kaart.Bronnen, kaart.VerwijzingMeldingen, kaart.Meldingen))
            m_bestand.VoegProgrammaToe(*programma);
    }

    // The notices are not needed after this, so they are sorted where they are.
    // Most subjects and charts have none, and sorting nothing still costs.
    if (!resultaat->SubjectAccept.empty())
        VoegAchter(stap5c, ZodxRecordControle::InRijvolgorde(std::move(resultaat->SubjectAccept)));
    for (const qsizetype i : volgorde)
        if (!kaarten[i].Vervalt && !kaarten[i].Meldingen.empty())
            VoegAchter(stap5c, ZodxRecordControle::InRijvolgorde(std::move(kaarten[i].Meldingen)));
    for (const qsizetype i : volgorde)
        if (!kaarten[i].Vervalt)
            VoegAchter(stap5c, kaarten[i].VerwijzingMeldingen);
    std::vector<Melding>& stap6 = Lijst(MeldingStroom::Stap6);
    for (const qsizetype i : volgorde)
        if (!kaarten[i].Vervalt)
            VoegAchter(stap6, kaarten[i].NotitieMeldingen);
}

std::vector<BronMap> UitwisselVerwerking::Afronden(int vervangingen)
{
    Spoel();
    m_bestand.SluitSleutelsAf();
    ZodxKaartVerwijzingen::LosOp(m_bestand, Lijst(MeldingStroom::Stap5b), &m_ids);
    VoegAchter(Lijst(MeldingStroom::Tellers), m_context.TellerMeldingen());
    if (vervangingen > 0)
        Lijst(MeldingStroom::Surrogaat)
            .push_back(Melding{MeldingSoort::ZodxSurrogaatVervangen, std::nullopt, QString::number(vervangingen),
                               std::nullopt, std::nullopt});
    Spoel();
    m_bestand.MaakIndexen();
    return m_mappen;
}

} // namespace Kern
