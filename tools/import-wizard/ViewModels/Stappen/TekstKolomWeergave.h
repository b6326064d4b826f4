#pragma once

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Stappen/VeldSoortKeuze.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Wizard {

// One column of a text file on the mapping page: its heading, a few sample
// values and the field kind the user gives it.
class TekstKolomWeergave final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int kolomIndex READ kolomIndex CONSTANT)
    Q_PROPERTY(QString kop READ kop CONSTANT)
    Q_PROPERTY(QStringList voorbeeldwaarden READ voorbeeldwaarden CONSTANT)
    Q_PROPERTY(QAbstractItemModel* veldSoortOpties READ veldSoortOpties CONSTANT)
    Q_PROPERTY(int soort READ soort WRITE setSoort NOTIFY soortChanged)
    Q_PROPERTY(QVariant gekozenOptie READ gekozenOptie WRITE setGekozenOptie NOTIFY gekozenOptieChanged)
    Q_PROPERTY(bool omkerenTeken READ omkerenTeken WRITE setOmkerenTeken NOTIFY omkerenTekenChanged)
    Q_PROPERTY(bool toontOmkerenTeken READ toontOmkerenTeken NOTIFY toontOmkerenTekenChanged)

public:
    TekstKolomWeergave(int kolomIndex, QString kop, QStringList voorbeeldwaarden, VeldSoortOpties* opties,
                       Kern::TekstVeldSoort soort, bool omkerenTeken, QObject* ouder = nullptr);

    // Where a failure of a write from the page shows: its step's error text.
    FoutWeergave Toon;

    int kolomIndex() const { return m_kolomIndex; }
    QString kop() const { return m_kop; }
    QStringList voorbeeldwaarden() const { return m_voorbeeldwaarden; }
    QAbstractItemModel* veldSoortOpties() const { return m_opties; }

    Kern::TekstVeldSoort Soort() const { return m_soort; }
    void ZetSoort(Kern::TekstVeldSoort soort);
    int soort() const { return static_cast<int>(m_soort); }
    void setSoort(int soort)
    {
        VanuitQml([&] { ZetSoort(static_cast<Kern::TekstVeldSoort>(soort)); }, Toon);
    }

    // The first option of the chosen kind; none when the options lack it.
    std::optional<VeldSoortKeuze> GekozenOptie() const;
    // An empty choice is ignored: a drop-down clears its selection while its
    // options are replaced.
    void ZetGekozenOptie(const std::optional<VeldSoortKeuze>& keuze);
    QVariant gekozenOptie() const;
    void setGekozenOptie(const QVariant& keuze);

    bool omkerenTeken() const { return m_omkerenTeken; }
    void setOmkerenTeken(bool omkeren);
    // Only offsets and longitudes are written the other way round.
    bool toontOmkerenTeken() const;

Q_SIGNALS:
    void soortChanged();
    void gekozenOptieChanged();
    void omkerenTekenChanged();
    void toontOmkerenTekenChanged();

private:
    int m_kolomIndex;
    QString m_kop;
    QStringList m_voorbeeldwaarden;
    QPointer<VeldSoortOpties> m_opties;
    Kern::TekstVeldSoort m_soort;
    bool m_omkerenTeken;
};

} // namespace Wizard
