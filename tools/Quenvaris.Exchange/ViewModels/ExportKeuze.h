#pragma once

#include <QObject>
#include <QString>

#include <utility>

namespace Quenvaris::Exchange {

// An export format as the first export step lists it.
struct ExportKeuze {
    QString Sleutel;
    QString Naam;
    QString Toelichting;

    bool operator==(const ExportKeuze&) const = default;
};

// One entry of the format list, for the view.
class ExportKeuzeRij final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sleutel READ sleutel CONSTANT)
    Q_PROPERTY(QString naam READ naam CONSTANT)
    Q_PROPERTY(QString toelichting READ toelichting CONSTANT)

public:
    explicit ExportKeuzeRij(ExportKeuze keuze, QObject* ouder = nullptr)
        : QObject(ouder)
        , m_keuze(std::move(keuze))
    {
    }

    const ExportKeuze& Keuze() const { return m_keuze; }

    QString sleutel() const { return m_keuze.Sleutel; }
    QString naam() const { return m_keuze.Naam; }
    QString toelichting() const { return m_keuze.Toelichting; }

private:
    ExportKeuze m_keuze;
};

} // namespace Quenvaris::Exchange
