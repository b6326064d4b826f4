/*
 * Tells a view about rows added or cleared while holding bare pointers to them; the row objects
 * are neither created nor deleted here.
 */
#include "ViewModels/GeleendeRijenModel.h"

namespace Quenvaris::Exchange {

GeleendeRijenModel::GeleendeRijenModel(QObject* ouder)
    : QAbstractListModel(ouder)
{
}

int GeleendeRijenModel::rowCount(const QModelIndex& ouder) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return ouder.isValid() ? 0 : aantal();
}

QVariant GeleendeRijenModel::data(const QModelIndex& index, int rol) const
{
    // Turns away a bad index here, because Rij uses at(), which throws when out of range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || rol != RijRol)
        return {};
    return QVariant::fromValue(Rij(index.row()));
}

QHash<int, QByteArray> GeleendeRijenModel::roleNames() const
{
    return {{RijRol, QByteArrayLiteral("rij")}};
}

void GeleendeRijenModel::VoegToe(QObject* rij)
{
    const int plaats = aantal();
    beginInsertRows(QModelIndex(), plaats, plaats);
    m_rijen.push_back(rij);
    endInsertRows();
    Q_EMIT aantalChanged();
}

void GeleendeRijenModel::MaakLeeg()
{
    // An empty list stays silent, so views do not reset for nothing.
    if (m_rijen.empty())
        return;
    beginResetModel();
    m_rijen.clear();
    endResetModel();
    Q_EMIT aantalChanged();
}

} // namespace Quenvaris::Exchange
