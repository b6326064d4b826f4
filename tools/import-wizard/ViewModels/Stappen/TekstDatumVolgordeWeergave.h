/*
 * Presents one date order as a row with fixed texts and a chosen flag that the page can write.
 * Such a write runs inside VanuitQml, which gets Toon for showing a failure, so whoever makes the
 * row sets Toon afterwards. The row changes only its own flag; clearing the flag of another order
 * is up to the code that listens to isGekozenChanged.
 */
#pragma once

#include "ViewModels/Kit/Grens.h"

#include "texts/DoelDatabaseFout.h"

#include <QObject>
#include <QString>

namespace Wizard {

// One date order offered for confirmation, with how it reads the first samples.
class TekstDatumVolgordeWeergave final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int volgorde READ volgorde CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString voorbeeld READ voorbeeld CONSTANT)
    Q_PROPERTY(bool isGekozen READ isGekozen WRITE setIsGekozen NOTIFY isGekozenChanged)

public:
    TekstDatumVolgordeWeergave(Kern::TekstDatumVolgorde volgorde, QString label, QString voorbeeld,
                               bool isGekozen, QObject* ouder = nullptr)
        : QObject(ouder)
        , m_volgorde(volgorde)
        , m_label(std::move(label))
        , m_voorbeeld(std::move(voorbeeld))
        , m_isGekozen(isGekozen)
    {
    }

    // Where a failure of a write from the page shows: its step's error text.
    FoutWeergave Toon;

    Kern::TekstDatumVolgorde Volgorde() const { return m_volgorde; }
    int volgorde() const { return static_cast<int>(m_volgorde); }
    QString label() const { return m_label; }
    QString voorbeeld() const { return m_voorbeeld; }
    bool isGekozen() const { return m_isGekozen; }
    void setIsGekozen(bool gekozen)
    {
        VanuitQml([&] {
            // Writing the same value back, as a two-way binding does, ends here without a signal.
            if (gekozen == m_isGekozen)
                return;
            // Stored before the signal, so a listener that reads the flag sees the new value.
            m_isGekozen = gekozen;
            Q_EMIT isGekozenChanged();
        }, Toon);
    }

Q_SIGNALS:
    void isGekozenChanged();

private:
    Kern::TekstDatumVolgorde m_volgorde;
    QString m_label;
    QString m_voorbeeld;
    bool m_isGekozen;
};

} // namespace Wizard
