/*
 * Serves a flat list of field kinds to a view: Vervang swaps in a whole new list inside a model
 * reset, and data answers reads from that list by role.
 */
#include "ViewModels/Stappen/VeldSoortKeuze.h"

namespace Wizard {

VeldSoortOpties::VeldSoortOpties(QObject* ouder)
    : QAbstractListModel(ouder)
{
}

int VeldSoortOpties::rowCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : static_cast<int>(m_keuzes.size());
}

QVariant VeldSoortOpties::data(const QModelIndex& index, int rol) const
{
    // Guards the vector access below: a child index, one of another model or one out of range
    // yields an empty variant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto& keuze = m_keuzes[static_cast<std::size_t>(index.row())];
    switch (rol) {
    case Qt::DisplayRole:
    case NaamRol:
        return keuze.Naam;
    case SoortRol:
        return keuze.soort();
    case KeuzeRol:
        return QVariant::fromValue(keuze);
    default:
        return {};
    }
}

QHash<int, QByteArray> VeldSoortOpties::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {SoortRol, "soort"}, {NaamRol, "naam"}, {KeuzeRol, "keuze"}};
}

void VeldSoortOpties::Vervang(std::vector<VeldSoortKeuze> keuzes)
{
    beginResetModel();
    m_keuzes = std::move(keuzes);
    endResetModel();
}

} // namespace Wizard
