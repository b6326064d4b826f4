#pragma once

#include <QAbstractListModel>

#include <functional>

namespace Wizard {

class VragenstellerRij;

// The virtual list of querent rows: a count and a row per position, asked for
// only when the view shows that position. Rows are made on demand by the
// querent step, which may drop and make them again at any time.
class VragenstellerLijst final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int aantal READ aantal NOTIFY aantalChanged)

public:
    enum Rol { RijRol = Qt::UserRole + 1 };

    using Teller = std::function<qint64()>;
    using RijMaker = std::function<VragenstellerRij*(qint64 positie)>;

    VragenstellerLijst(Teller aantal, RijMaker rij, QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The count, capped to what a view can index.
    int aantal() const;
    VragenstellerRij* Rij(int index) const;
    // The row the list shows there, or -1 when it is not that object.
    int IndexVan(const QObject* rij) const;

    // The view asks again for everything it shows.
    void Reset();
    // The view asks again for the rows it shows, keeping its place; the rows it
    // held are no longer handed out after this.
    void VerversRijen();

Q_SIGNALS:
    void aantalChanged();

private:
    Teller m_aantal;
    RijMaker m_rij;
    int m_vorigAantal = 0;
};

} // namespace Wizard
