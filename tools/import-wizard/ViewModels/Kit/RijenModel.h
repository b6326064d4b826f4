#pragma once

#include <QAbstractListModel>
#include <QObject>

#include <memory>
#include <vector>

namespace Wizard {

// A list for a QML view whose rows are objects with properties of their own
// (a row's text box binds both ways to its row). The model owns its rows.
class RijenModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int aantal READ aantal NOTIFY aantalChanged)

public:
    enum Rol { RijRol = Qt::UserRole + 1 };

    explicit RijenModel(QObject* ouder = nullptr);
    ~RijenModel() override;

    int rowCount(const QModelIndex& ouder = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int aantal() const { return static_cast<int>(m_rijen.size()); }
    QObject* Rij(int index) const { return m_rijen.at(static_cast<std::size_t>(index)); }
    const std::vector<QObject*>& Rijen() const { return m_rijen; }

    // Replaces every row. The old rows are released after the reset with
    // deleteLater, since a delegate may still hold one.
    void Vervang(std::vector<std::unique_ptr<QObject>> rijen);
    // Adds rows at the end.
    void VoegToe(std::vector<std::unique_ptr<QObject>> rijen);

Q_SIGNALS:
    void aantalChanged();

private:
    std::vector<QObject*> m_rijen;
};

} // namespace Wizard
