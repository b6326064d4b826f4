#pragma once

#include "ViewModels/HuizenSysteemOptie.h"

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Kit/RijenModel.h"

#include "model/BronHoroscoopSoort.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace Quenvaris::Exchange {

// A row whose house system may deviate from the default: a chart kind or a
// single chart. It keeps its choice by key, so a refilled option list (another
// language) finds it again.
class HuizenSysteemRij : public QObject {
    Q_OBJECT
    Q_PROPERTY(Wizard::RijenModel* opties READ opties CONSTANT)
    Q_PROPERTY(bool wijktAf READ wijktAf WRITE setWijktAf NOTIFY wijktAfChanged)
    Q_PROPERTY(Quenvaris::Exchange::HuizenSysteemOptieRij* gekozenSysteem READ gekozenSysteem WRITE
                   setGekozenSysteem NOTIFY gekozenSysteemChanged)

public:
    // Where a failure of a write from QML shows; set by the owner.
    Wizard::FoutWeergave Toon;

    Wizard::RijenModel* opties() const { return m_opties; }
    bool wijktAf() const { return m_wijktAf; }
    void setWijktAf(bool waarde);
    HuizenSysteemOptieRij* gekozenSysteem() const { return m_gekozen; }
    void setGekozenSysteem(HuizenSysteemOptieRij* optie);

    const std::optional<QString>& GekozenSleutel() const { return m_sleutel; }
    // Chooses the option of that key; the first option when the key is none or missing.
    void KiesOfEerste(const std::optional<QString>& sleutel);
    // Finds the option of the kept key in the (refilled) list; none when it is missing.
    void HerleidKeuze();

Q_SIGNALS:
    void wijktAfChanged();
    void gekozenSysteemChanged();

protected:
    HuizenSysteemRij(Wizard::RijenModel* opties, QObject* ouder);

private:
    HuizenSysteemOptieRij* Zoek(const QString& sleutel) const;

    Wizard::RijenModel* m_opties;
    bool m_wijktAf = false;
    QPointer<HuizenSysteemOptieRij> m_gekozen;
    std::optional<QString> m_sleutel;
};

// A chart kind, or the natal chart (no kind).
class HuizenSysteemSoortRij final : public HuizenSysteemRij {
    Q_OBJECT
    Q_PROPERTY(QString naam READ naam NOTIFY naamChanged)

public:
    HuizenSysteemSoortRij(std::optional<Kern::BronHoroscoopSoort> soort, Wizard::RijenModel* opties,
                          QObject* ouder = nullptr);

    const std::optional<Kern::BronHoroscoopSoort>& Soort() const { return m_soort; }
    QString naam() const { return m_naam; }
    void ZetNaam(const QString& naam);

Q_SIGNALS:
    void naamChanged();

private:
    std::optional<Kern::BronHoroscoopSoort> m_soort;
    QString m_naam;
};

} // namespace Quenvaris::Exchange
