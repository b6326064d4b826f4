/*
 * Keeps a person row's tick and lock and signals only real changes. The tick can be written from
 * QML and so goes through Wizard::VanuitQml with Toon; the lock is set directly from C++.
 */
#include "ViewModels/SelectiePersoonRij.h"

namespace Quenvaris::Exchange {

SelectiePersoonRij::SelectiePersoonRij(qint32 id, QString naam, std::optional<qint32> mapId, QObject* ouder)
    : QObject(ouder)
    , m_id(id)
    , m_naam(std::move(naam))
    , m_mapId(mapId)
{
}

void SelectiePersoonRij::setIsGeselecteerd(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde == m_isGeselecteerd)
                return;
            m_isGeselecteerd = waarde;
            Q_EMIT isGeselecteerdChanged();
        },
        Toon);
}

void SelectiePersoonRij::ZetIsVergrendeld(bool waarde)
{
    if (waarde == m_isVergrendeld)
        return;
    m_isVergrendeld = waarde;
    Q_EMIT isVergrendeldChanged();
}

} // namespace Quenvaris::Exchange
