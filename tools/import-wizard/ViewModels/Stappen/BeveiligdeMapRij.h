#pragma once

#include "ViewModels/Kit/Grens.h"

#include <QObject>
#include <QString>

namespace Wizard {

// One folder that was protected in the source, with the new PIN the user types
// for it. The PIN is kept here only until it goes into the plan; nothing traces it.
class BeveiligdeMapRij final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString naam READ naam CONSTANT)
    Q_PROPERTY(int mapIndex READ mapIndex CONSTANT)
    Q_PROPERTY(QString pincode READ pincode WRITE setPincode NOTIFY pincodeChanged)
    Q_PROPERTY(bool isBruikbaar READ isBruikbaar NOTIFY isBruikbaarChanged)
    Q_PROPERTY(bool isOnvolledig READ isOnvolledig NOTIFY isOnvolledigChanged)

public:
    BeveiligdeMapRij(QString naam, qint32 mapIndex, QObject* ouder = nullptr);

    // Where a failure of a write from the page shows: its step's error text.
    FoutWeergave Toon;

    QString naam() const { return m_naam; }
    int mapIndex() const { return m_mapIndex; }
    QString pincode() const { return m_pincode; }
    void setPincode(const QString& pincode);
    // Empty (the folder is created without a PIN) or a valid PIN.
    bool isBruikbaar() const;
    bool isOnvolledig() const { return !isBruikbaar(); }
    bool IsGeldig() const;

Q_SIGNALS:
    void pincodeChanged();
    void isBruikbaarChanged();
    void isOnvolledigChanged();

private:
    QString m_naam;
    qint32 m_mapIndex;
    QString m_pincode;
};

} // namespace Wizard
