/*
 * Keeps one folder row's state and reports changes to QML. The setters compare, store and then
 * emit, so an unchanged value gives no signal and a listener that reads back sees the new value.
 * Writes open to QML run inside Wizard::VanuitQml with Toon, while the Zet methods run directly
 * for C++ callers.
 */
#include "ViewModels/SelectieMapRij.h"

#include "ViewModels/SelectiePersoonRij.h"

namespace Quenvaris::Exchange {

SelectieMapRij::SelectieMapRij(qint32 id, QString naam, std::optional<qint32> ouderId, qint32 aantalPersonen,
                               QObject* ouder)
    : QObject(ouder)
    , m_id(id)
    , m_naam(std::move(naam))
    , m_ouderId(ouderId)
    , m_aantalPersonen(aantalPersonen)
    , m_submappen(new GeleendeRijenModel(this))
    , m_personen(new Wizard::RijenModel(this))
{
}

void SelectieMapRij::setIsGeselecteerd(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            // This return leaves only the lambda; VanuitQml still finishes normally.
            if (waarde == m_isGeselecteerd)
                return;
            m_isGeselecteerd = waarde;
            Q_EMIT isGeselecteerdChanged();
        },
        Toon);
}

void SelectieMapRij::ZetIsVergrendeld(bool waarde)
{
    if (waarde == m_isVergrendeld)
        return;
    m_isVergrendeld = waarde;
    Q_EMIT isVergrendeldChanged();
}

void SelectieMapRij::setIsUitgeklapt(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde == m_isUitgeklapt)
                return;
            m_isUitgeklapt = waarde;
            Q_EMIT isUitgeklaptChanged();
        },
        Toon);
}

QString SelectieMapRij::uitklapTeken() const
{
    return m_isUitgeklapt ? QStringLiteral("▾") : QStringLiteral("▸");
}

void SelectieMapRij::ZetIsToegankelijk(bool waarde)
{
    if (waarde == m_isToegankelijk)
        return;
    m_isToegankelijk = waarde;
    Q_EMIT isToegankelijkChanged();
}

QString SelectieMapRij::aantalTekst() const
{
    // Goes through aantalPersonen(), not the field, so a row made with 5 persons reads "(5)" while
    // accessible and "(0)" while blocked.
    return QStringLiteral("(") + QString::number(aantalPersonen()) + QStringLiteral(")");
}

std::vector<SelectiePersoonRij*> SelectieMapRij::PersoonRijen() const
{
    std::vector<SelectiePersoonRij*> rijen;
    rijen.reserve(m_personen->Rijen().size());
    // The cast is unchecked: the model behind m_personen must hold nothing but SelectiePersoonRij
    // objects. It also needs that class's full definition, hence the include.
    for (auto* rij : m_personen->Rijen())
        rijen.push_back(static_cast<SelectiePersoonRij*>(rij));
    return rijen;
}

void SelectieMapRij::ZetLabels(const QString& vergrendeld, const QString& ontgrendelen, const QString& personenTonen)
{
    // The three texts share one signal, so a change in one or in several emits labelsChanged once.
    if (vergrendeld == m_vergrendeldLabel && ontgrendelen == m_ontgrendelenKnopTekst
        && personenTonen == m_personenTonenLabel)
        return;
    m_vergrendeldLabel = vergrendeld;
    m_ontgrendelenKnopTekst = ontgrendelen;
    m_personenTonenLabel = personenTonen;
    Q_EMIT labelsChanged();
}

} // namespace Quenvaris::Exchange
