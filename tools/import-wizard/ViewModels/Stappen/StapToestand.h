#pragma once

#include "ViewModels/Kit/Grens.h"

#include <QObject>
#include <QString>

namespace Wizard {

class WizardViewModel;

// What every step's state has: its wizard, and the page's error text, where a
// failure that escaped one of the step's commands is shown.
class StapToestand : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString foutTekst READ foutTekst NOTIFY foutTekstChanged)

public:
    explicit StapToestand(WizardViewModel& wizard);

    QString foutTekst() const { return m_foutTekst; }
    void ZetFoutTekst(const QString& tekst);
    // Shows a failure as this step's error text; one without a message as the
    // unexpected failure.
    FoutWeergave ToonHier();

Q_SIGNALS:
    void foutTekstChanged();

protected:
    WizardViewModel& m_wizard;

private:
    QString m_foutTekst;
};

} // namespace Wizard
