/*
 * Presents a possibly huge list of rows without storing any: one callback gives the count, another
 * the row at a position. Reset freezes the count in m_vorigAantal, and rowCount, Rij and IndexVan
 * go by that number, so a source that changes in between does not shift the view's range. Before
 * the first Reset the list is empty.
 */
#include "ViewModels/Stappen/VragenstellerLijst.h"

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Stappen/VragenstellerRij.h"

#include "basis/Fouten.h"

#include <limits>

namespace Wizard {

VragenstellerLijst::VragenstellerLijst(Teller aantal, RijMaker rij, QObject* ouder)
    : QAbstractListModel(ouder)
    , m_aantal(std::move(aantal))
    , m_rij(std::move(rij))
{
}

int VragenstellerLijst::aantal() const
{
    const qint64 n = m_aantal();
    // Forces the 64-bit count into the range of int: -1 becomes 0 and 3000000000 becomes
    // 2147483647.
    return static_cast<int>(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max()));
}

int VragenstellerLijst::rowCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : m_vorigAantal;
}

VragenstellerRij* VragenstellerLijst::Rij(int index) const
{
    if (index < 0 || index >= m_vorigAantal)
        throw Kern::ArgumentBuitenBereikFout(QStringLiteral("index"));
    return m_rij(index);
}

QVariant VragenstellerLijst::data(const QModelIndex& index, int rol) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || rol != RijRol)
        return {};
    VragenstellerRij* rij = nullptr;
    // A page of the source that cannot be read shows an empty row; the view
    // must never see the failure.
    Bewaakt([&] { rij = Rij(index.row()); }, {});
    return rij ? QVariant::fromValue(static_cast<QObject*>(rij)) : QVariant();
}

QHash<int, QByteArray> VragenstellerLijst::roleNames() const
{
    return {{RijRol, QByteArrayLiteral("rij")}};
}

int VragenstellerLijst::IndexVan(const QObject* object) const
{
    const auto* rij = qobject_cast<const VragenstellerRij*>(object);
    if (!rij || rij->positie() < 0 || rij->positie() >= m_vorigAantal)
        return -1;
    const int index = static_cast<int>(rij->positie());
    // A row that was dropped and made again has the same position but another address, so the old
    // object gives -1. The lookup may itself make a row.
    return m_rij(index) == rij ? index : -1;
}

void VragenstellerLijst::Reset()
{
    beginResetModel();
    const int vorig = m_vorigAantal;
    m_vorigAantal = aantal();
    endResetModel();
    if (vorig != m_vorigAantal)
        Q_EMIT aantalChanged();
}

void VragenstellerLijst::VerversRijen()
{
    if (m_vorigAantal > 0)
        Q_EMIT dataChanged(index(0), index(m_vorigAantal - 1), {RijRol});
}

} // namespace Wizard
