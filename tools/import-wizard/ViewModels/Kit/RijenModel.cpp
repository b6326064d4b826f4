/*
 * Keeps a flat list of row objects and tells attached views about each change. Rows arrive as
 * unique_ptr and are held as raw pointers, so the model must delete them itself, at once in the
 * destructor but deferred in Vervang.
 */
#include "ViewModels/Kit/RijenModel.h"

namespace Wizard {

RijenModel::RijenModel(QObject* ouder)
    : QAbstractListModel(ouder)
{
}

RijenModel::~RijenModel()
{
    for (auto* rij : m_rijen)
        delete rij;
}

int RijenModel::rowCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : aantal();
}

QVariant RijenModel::data(const QModelIndex& index, int rol) const
{
    // This check must come first, because Rij throws on a row out of range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || rol != RijRol)
        return {};
    return QVariant::fromValue(Rij(index.row()));
}

QHash<int, QByteArray> RijenModel::roleNames() const
{
    return {{RijRol, QByteArrayLiteral("rij")}};
}

void RijenModel::Vervang(std::vector<std::unique_ptr<QObject>> rijen)
{
    const int vorigAantal = aantal();
    beginResetModel();
    std::vector<QObject*> oud;
    oud.swap(m_rijen);
    // With the room reserved, push_back cannot fail after release and leak a row.
    m_rijen.reserve(rijen.size());
    for (auto& rij : rijen)
        m_rijen.push_back(rij.release());
    endResetModel();
    for (auto* rij : oud)
        rij->deleteLater();
    if (aantal() != vorigAantal)
        Q_EMIT aantalChanged();
}

void RijenModel::VoegToe(std::vector<std::unique_ptr<QObject>> rijen)
{
    // An empty range would announce a last row before the first, such as 3 to 2.
    if (rijen.empty())
        return;
    const int begin = aantal();
    beginInsertRows(QModelIndex(), begin, begin + static_cast<int>(rijen.size()) - 1);
    for (auto& rij : rijen)
        m_rijen.push_back(rij.release());
    endInsertRows();
    Q_EMIT aantalChanged();
}

} // namespace Wizard
