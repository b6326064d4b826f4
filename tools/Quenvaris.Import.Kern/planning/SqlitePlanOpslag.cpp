/*
 * Forwards the plan store's operations to one PlanSqlite held in a lock-guarded slot. Single calls
 * go through Betreed, which takes the lock and refuses a disposed plan. The three sequences go to
 * Doorloop instead, with a function that starts the walk and ControleerPlan as the check. MapPad
 * and Dispose enter the slot directly, without that refusal.
 */
#include "planning/SqlitePlanOpslag.h"

#include "basis/Fouten.h"

namespace Kern {

namespace {

// Names PlanSqlite where Betreed names SqlitePlanOpslag, so the error tells a broken-off walk from
// a refused single call.
void ControleerPlan(const PlanSqlite& plan)
{
    if (plan.IsVerwijderd())
        throw ObjectVerwijderdFout(QStringLiteral("PlanSqlite"));
}

} // namespace

SqlitePlanOpslag::SqlitePlanOpslag(std::unique_ptr<PlanSqlite> plan)
    : m_plan(std::make_shared<Slot>(std::move(plan)))
{
}

SqlitePlanOpslag::~SqlitePlanOpslag()
{
    // A destructor is noexcept by default, so an exception that got out of it would end the
    // program.
    try {
        Dispose();
    } catch (...) {
        // The work folder is disposed in every case; nothing else can be done here.
    }
}

std::unique_ptr<SqlitePlanOpslag> SqlitePlanOpslag::Maak(const std::optional<QString>& root)
{
    return std::make_unique<SqlitePlanOpslag>(PlanSqlite::Maak(root));
}

QString SqlitePlanOpslag::MapPad() const
{
    // Skips the check in Betreed, so this class itself does not refuse the question after Dispose.
    return m_plan->Betreed()->MapPad();
}

SqlitePlanOpslag::Slot::Toegang SqlitePlanOpslag::Betreed() const
{
    // The check runs on the same access that is handed to the caller. Checking first and entering
    // again would let another thread dispose the plan in between.
    Slot::Toegang toegang = m_plan->Betreed();
    if (toegang->IsVerwijderd())
        throw ObjectVerwijderdFout(QStringLiteral("SqlitePlanOpslag"));
    return toegang;
}

void SqlitePlanOpslag::VoegMelding(PlanStroom stroom, const Melding& melding, qint64 volg)
{
    // The access is a temporary that lives until the end of the full expression, so it spans the
    // whole forwarded call.
    Betreed()->VoegMelding(stroom, melding, volg);
}

Reeks<Melding> SqlitePlanOpslag::Meldingen(PlanStroom stroom)
{
    // The stream is captured by value, because the sequence is walked after this method has
    // returned and its parameter is gone.
    return m_plan->Doorloop<Melding>([stroom](PlanSqlite& plan) { return plan.Meldingen(stroom); }, ControleerPlan);
}

void SqlitePlanOpslag::WisMeldingen(PlanStroom stroom)
{
    Betreed()->WisMeldingen(stroom);
}

qint64 SqlitePlanOpslag::VoegGeplandePersoonToe(qint32 bronId, const QString& naam,
                                                std::span<const qint32> volgnummers,
                                                std::optional<qint32> grootsteZonderOuders,
                                                std::span<const OuderKaartInvoer> ouderKaarten)
{
    return Betreed()->VoegGeplandePersoonToe(bronId, naam, volgnummers, grootsteZonderOuders, ouderKaarten);
}

bool SqlitePlanOpslag::IsGepland(qint32 persoonId, qint32 volgnummer)
{
    return Betreed()->IsGepland(persoonId, volgnummer);
}

Reeks<OuderKaart> SqlitePlanOpslag::OuderKaarten()
{
    return m_plan->Doorloop<OuderKaart>([](PlanSqlite& plan) { return plan.OuderKaarten(); }, ControleerPlan);
}

void SqlitePlanOpslag::MarkeerOngeldig(qint64 volgorde, qint32 index)
{
    Betreed()->MarkeerOngeldig(volgorde, index);
}

bool SqlitePlanOpslag::IsOngeldig(qint64 volgorde, qint32 index)
{
    return Betreed()->IsOngeldig(volgorde, index);
}

std::optional<qint64> SqlitePlanOpslag::EerstGeplandeVolgorde(qint32 persoonId)
{
    return Betreed()->EerstGeplandeVolgorde(persoonId);
}

std::optional<qint32> SqlitePlanOpslag::GrootsteVolgnummerVanEerste(qint32 persoonId)
{
    return Betreed()->GrootsteVolgnummerVanEerste(persoonId);
}

void SqlitePlanOpslag::BewaarPagina(const std::vector<GeplandePersoon>& pagina)
{
    Betreed()->BewaarPagina(pagina);
}

std::optional<std::vector<GeplandePersoon>> SqlitePlanOpslag::Pagina(qint64 nummer)
{
    // The page comes back whole and by value, so the caller can read it after the access has
    // ended.
    return Betreed()->Pagina(nummer);
}

void SqlitePlanOpslag::VoegToewijzingToe(qint32 doelPersoonId, const GeplandeHoroscoop& kaart)
{
    Betreed()->VoegToewijzingToe(doelPersoonId, kaart);
}

std::vector<GeplandeHoroscoop> SqlitePlanOpslag::Toewijzingen(qint32 doelPersoonId)
{
    return Betreed()->Toewijzingen(doelPersoonId);
}

void SqlitePlanOpslag::VoegBijBestaandeToe(const GeplandeUurhoekBijBestaande& uurhoek)
{
    Betreed()->VoegBijBestaandeToe(uurhoek);
}

Reeks<GeplandeUurhoekBijBestaande> SqlitePlanOpslag::BijBestaande()
{
    return m_plan->Doorloop<GeplandeUurhoekBijBestaande>([](PlanSqlite& plan) { return plan.BijBestaande(); },
                                                         ControleerPlan);
}

void SqlitePlanOpslag::VoegNieuweKaartToe(qint32 sleutel, const GeplandeHoroscoop& kaart)
{
    Betreed()->VoegNieuweKaartToe(sleutel, kaart);
}

std::vector<GeplandeHoroscoop> SqlitePlanOpslag::NieuweKaarten(qint32 sleutel)
{
    return Betreed()->NieuweKaarten(sleutel);
}

void SqlitePlanOpslag::Dispose()
{
    // Not through Betreed: that would throw on a second call, and the destructor calls Dispose
    // even when the owner already did.
    m_plan->Betreed()->Dispose();
}

} // namespace Kern
