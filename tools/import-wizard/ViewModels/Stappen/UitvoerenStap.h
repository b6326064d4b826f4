#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Rapport/ImportRapport.h"
#include "ViewModels/Stappen/StapToestand.h"

#include "basis/Annulering.h"
#include "importing/ImportVerslag.h"
#include "texts/Melding.h"

#include <QDateTime>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace Wizard {

// The state of the execution step: the import, its report on the page and
// the report saved as a file.
class UitvoerenStap final : public StapToestand {
    Q_OBJECT
    Q_PROPERTY(bool isVoltooid READ isVoltooid NOTIFY isVoltooidChanged)
    Q_PROPERTY(bool isGeslaagd READ isGeslaagd NOTIFY isGeslaagdChanged)
    Q_PROPERTY(QString rapport READ rapport NOTIFY rapportChanged)
    Q_PROPERTY(QString rapportOpslaanFoutTekst READ rapportOpslaanFoutTekst NOTIFY rapportOpslaanFoutTekstChanged)
    Q_PROPERTY(bool heeftRapportOpslaanFout READ heeftRapportOpslaanFout NOTIFY heeftRapportOpslaanFoutChanged)

public:
    explicit UitvoerenStap(WizardViewModel& wizard);

    // The import has ended, whatever its outcome; forward leaves the wizard.
    bool IsVoltooid = false;

    // The local time now: the report's start and the saved file's suggested name.
    std::function<QDateTime()> Nu = [] { return QDateTime::currentDateTime(); };
    // The import used the built-in time-zone data; the time-zone check's answer.
    std::function<bool()> TzdbIngebouwd;

    std::function<Taak<Niets>()> VoerUitAsync;
    // Asks the host's chooser for a path and saves the report there.
    std::function<Taak<Niets>()> RapportOpslaanAsync;
    Taak<Niets> RapportOpslaanBewerkingAsync(const QString& pad);
    std::function<void()> TekstenGewijzigd;

    const std::optional<Kern::ImportVerslag>& Verslag() const { return m_verslag; }
    std::exception_ptr UitvoerFout() const { return m_uitvoerFout; }
    const std::vector<Kern::Melding>& RapportMeldingen() const { return m_meldingen; }
    qint64 RapportMeldingenTotaal() const { return m_totaal; }
    QStringList BouwRapportKop(const Kern::ImportVerslag& verslag) const;
    QString BouwRapport(const Kern::ImportVerslag& verslag) const;

    bool isVoltooid() const { return IsVoltooid; }
    bool isGeslaagd() const { return m_isGeslaagd; }
    QString rapport() const;
    QString rapportOpslaanFoutTekst() const;
    bool heeftRapportOpslaanFout() const { return m_opslaanFout.has_value(); }

Q_SIGNALS:
    void isVoltooidChanged();
    void isGeslaagdChanged();
    void rapportChanged();
    void rapportOpslaanFoutTekstChanged();
    void heeftRapportOpslaanFoutChanged();

private:
    Taak<Niets> VoerUit();
    Taak<Niets> VerzamelRapportMeldingenAsync();
    Taak<Niets> SchrijfRapportAsync(const QString& pad, const Kern::AnnuleringsToken& token);
    Taak<Niets> SlaRapportOp();
    void ZetIsVoltooid(bool voltooid);
    void ZetIsGeslaagd(bool geslaagd);
    void ZetRapportOpslaanFout(const std::optional<QString>& melding);
    ImportRapport::Kop Kop() const;

    std::optional<Kern::ImportVerslag> m_verslag;
    std::exception_ptr m_uitvoerFout;
    // The failure as its type and message, taken once.
    QString m_uitvoerFoutTekst;
    bool m_isGeslaagd = false;
    QDateTime m_startTijd;
    QString m_bronBestand;
    std::vector<Kern::Melding> m_meldingen;
    qint64 m_totaal = 0;
    std::optional<QString> m_opslaanFout;
};

} // namespace Wizard
