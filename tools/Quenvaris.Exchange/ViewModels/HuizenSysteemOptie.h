#pragma once

#include <QObject>
#include <QString>

#include <utility>

namespace Quenvaris::Exchange {

// A house system the exchange export can write.
struct HuizenSysteemOptie {
    QString Sleutel;
    QString Naam;

    bool operator==(const HuizenSysteemOptie&) const = default;
};

// One entry of the house-system list, for the view.
class HuizenSysteemOptieRij final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sleutel READ sleutel CONSTANT)
    Q_PROPERTY(QString naam READ naam CONSTANT)

public:
    explicit HuizenSysteemOptieRij(HuizenSysteemOptie optie, QObject* ouder = nullptr)
        : QObject(ouder)
        , m_optie(std::move(optie))
    {
    }

    const HuizenSysteemOptie& Optie() const { return m_optie; }

    QString sleutel() const { return m_optie.Sleutel; }
    QString naam() const { return m_optie.Naam; }

private:
    HuizenSysteemOptie m_optie;
};

} // namespace Quenvaris::Exchange
