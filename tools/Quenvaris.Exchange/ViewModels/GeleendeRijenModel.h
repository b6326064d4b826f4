#pragma once

#include <QAbstractListModel>
#include <QObject>

#include <vector>

namespace Quenvaris::Exchange {

// A list for a QML view over row objects that someone else owns: rows that are
// shown now and hidden later without losing their state. The owner keeps every
// row alive as long as this list shows it.
class GeleendeRijenModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int aantal READ aantal NOTIFY aantalChanged)

public:
    enum Rol { RijRol = Qt::UserRole + 1 };

    explicit GeleendeRijenModel(QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int aantal() const { return static_cast<int>(m_rijen.size()); }
    QObject* Rij(int index) const { return m_rijen.at(static_cast<std::size_t>(index)); }
    const std::vector<QObject*>& Rijen() const { return m_rijen; }

    void VoegToe(QObject* rij);
    // Shows no row any more; the rows themselves stay with their owner.
    void MaakLeeg();

Q_SIGNALS:
    void aantalChanged();

private:
    std::vector<QObject*> m_rijen;
};

} // namespace Quenvaris::Exchange
