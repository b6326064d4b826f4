#pragma once

#include "platform/EnkeleInstantieSlot.h"
#include "platform/ProcesLijst.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>
#include <utility>

namespace Kern::Test {

// Takes single-instance names through the real service, with a suffix of the
// test's own: test programs that run at the same time never meet in the main
// program's name, while a helper process given the same suffix does. Remembers
// the names it was asked for, as the caller spelled them.
class EigenSlotNamen final : public IEnkeleInstantieSloten {
public:
    explicit EigenSlotNamen(QString achtervoegsel) : m_achtervoegsel(std::move(achtervoegsel)) {}

    std::optional<EnkeleInstantieSlot> Neem(const QString& naam) const override
    {
        {
            const std::lock_guard<std::mutex> slot(m_slot);
            m_gevraagd.append(naam);
        }
        return EnkeleInstantieSlot::Neem(naam + u'#' + m_achtervoegsel);
    }

    QStringList Gevraagd() const
    {
        const std::lock_guard<std::mutex> slot(m_slot);
        return m_gevraagd;
    }

private:
    QString m_achtervoegsel;
    mutable std::mutex m_slot;
    mutable QStringList m_gevraagd;
};

// A process list with fixed ids for every name: by default the main program does
// not run.
class VasteProcessen final : public IProcesLijst {
public:
    explicit VasteProcessen(QList<qint64> ids = {}) : m_ids(std::move(ids)) {}

    QList<qint64> MetNaam(const QString&) const override { return m_ids; }

private:
    QList<qint64> m_ids;
};

} // namespace Kern::Test
