#pragma once

#include "model/Bronprogramma.h"

#include <QObject>
#include <QString>

namespace Wizard {

// One program the user may say the data comes from, with its texts in the
// language of the moment it was made. Never changes; a language switch makes
// new ones.
class ProgrammaKeuze final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sleutel READ sleutel CONSTANT)
    Q_PROPERTY(QString naam READ naam CONSTANT)
    Q_PROPERTY(QString toelichting READ toelichting CONSTANT)

public:
    ProgrammaKeuze(Kern::Bronprogramma programma, QString naam, QString toelichting)
        : m_programma(std::move(programma))
        , m_naam(std::move(naam))
        , m_toelichting(std::move(toelichting))
    {
    }

    const Kern::Bronprogramma& Programma() const { return m_programma; }
    QString sleutel() const { return m_programma.Sleutel; }
    QString naam() const { return m_naam; }
    QString toelichting() const { return m_toelichting; }

private:
    const Kern::Bronprogramma m_programma;
    const QString m_naam;
    const QString m_toelichting;
};

} // namespace Wizard
