#pragma once

#include "textformats/TekstScheidingstekenAdvies.h"

#include <QObject>
#include <QString>

namespace Quenvaris::Exchange::Teksten {
class IExchangeTeksten;
}

namespace Quenvaris::Exchange {

// One delimiter a text export may use, with what choosing it would change.
// Its texts are those of the moment the advice was computed.
class ScheidingstekenKeuze final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString teken READ teken CONSTANT)
    Q_PROPERTY(bool isAanbevolen READ isAanbevolen CONSTANT)
    Q_PROPERTY(QString naam READ naam CONSTANT)
    Q_PROPERTY(QString gevolg READ gevolg CONSTANT)
    Q_PROPERTY(QString aanbevolenLabel READ aanbevolenLabel CONSTANT)

public:
    ScheidingstekenKeuze(const Kern::TekstScheidingstekenAdvies& advies, bool isAanbevolen,
                         const Teksten::IExchangeTeksten& teksten, QObject* ouder = nullptr);

    QChar Teken() const { return m_teken; }

    QString teken() const { return QString(m_teken); }
    bool isAanbevolen() const { return m_isAanbevolen; }
    QString naam() const { return m_naam; }
    QString gevolg() const { return m_gevolg; }
    QString aanbevolenLabel() const { return m_aanbevolenLabel; }

private:
    QChar m_teken;
    bool m_isAanbevolen;
    QString m_naam;
    QString m_gevolg;
    QString m_aanbevolenLabel;
};

} // namespace Quenvaris::Exchange
