#pragma once

#include "ViewModels/HuizenSysteemOptie.h"

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Kit/RijenModel.h"

#include "model/BronHoroscoopSoort.h"
#include "model/BronKaartVerwijzing.h"

#include <QAbstractListModel>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace Quenvaris::Exchange::Teksten {
class IExchangeTeksten;
}

namespace Quenvaris::Exchange {

// The per-chart house-system rows: one row per chart of the selection, kept as
// plain values so that a selection of any size costs a few bytes a row and the
// view makes only the rows in sight. A row's choice (whether it deviates, and
// its system by key) lives in a map kept across rebuilds; a row without an
// entry does not deviate and shows the first option.
class HuizenSysteemKaartenModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int aantal READ aantal NOTIFY aantalChanged)
    Q_PROPERTY(Wizard::RijenModel* opties READ opties CONSTANT)

public:
    enum Rol { WeergaveRol = Qt::UserRole + 1, WijktAfRol, GekozenSysteemRol };

    struct Keuze {
        std::optional<QString> Sleutel;
        bool WijktAf = false;
    };
    using Keuzes = QHash<Kern::BronKaartVerwijzing, Keuze>;

    // A chart: its person's name and its label by index into the content's
    // lists; without a label the row is named by its kind.
    struct Rij {
        Kern::BronKaartVerwijzing Sleutel;
        qint32 Naam = 0;
        qint32 Label = -1;
        std::optional<Kern::BronHoroscoopSoort> Soort;
    };
    // What a rebuild hands over, made on a worker.
    struct Inhoud {
        std::vector<QString> Namen;
        std::vector<QString> Labels;
        std::vector<Rij> Rijen;
    };

    HuizenSysteemKaartenModel(Wizard::RijenModel* opties, Keuzes* keuzes,
                              std::function<const Teksten::IExchangeTeksten&()> teksten, QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    // Where a failure of a write from QML shows; set by the owner.
    Wizard::FoutWeergave Toon;
    bool setData(const QModelIndex& index, const QVariant& waarde, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    int aantal() const { return static_cast<int>(m_inhoud.Rijen.size()); }
    Wizard::RijenModel* opties() const { return m_opties; }

    // For the view: what the row's tick box and drop-down ask.
    Q_INVOKABLE void zetWijktAf(int rij, bool waarde);
    Q_INVOKABLE void kiesSysteem(int rij, Quenvaris::Exchange::HuizenSysteemOptieRij* optie);

    const Kern::BronKaartVerwijzing& Sleutel(int rij) const { return m_inhoud.Rijen.at(static_cast<std::size_t>(rij)).Sleutel; }
    QString Weergave(int rij) const;
    bool WijktAf(int rij) const;
    std::optional<QString> GekozenSleutel(int rij) const;

    void Vervang(Inhoud inhoud);
    void Wis() { Vervang({}); }
    // The names of the rows or their systems changed (another language, a refilled list).
    void AllesGewijzigd();

Q_SIGNALS:
    void aantalChanged();

private:
    HuizenSysteemOptieRij* Gekozen(int rij) const;

    Wizard::RijenModel* m_opties;
    Keuzes* m_keuzes;
    std::function<const Teksten::IExchangeTeksten&()> m_teksten;
    Inhoud m_inhoud;
};

} // namespace Quenvaris::Exchange
