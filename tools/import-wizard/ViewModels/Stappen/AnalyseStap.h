#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include "basis/Annulering.h"
#include "database/BestaandeMap.h"
#include "model/IBronInhoud.h"
#include "planning/ImportOpties.h"
#include "planning/PlanDroogloop.h"
#include "texts/IImportTeksten.h"
#include "texts/Melding.h"

#include <QDate>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QStringListModel;

namespace Wizard {

class RijenModel;

// The state of the analysis step: the folder options that steer the dry run,
// the dry run's summary, its folder preview and its notices by kind. The dry
// run itself is the wizard's (Plan), since its disposal follows the content's.
class AnalyseStap final : public StapToestand {
    Q_OBJECT
    Q_MOC_INCLUDE("ViewModels/Kit/RijenModel.h")
    Q_MOC_INCLUDE(<QStringListModel>)
    Q_PROPERTY(bool boomOvernemen READ boomOvernemen WRITE setBoomOvernemen NOTIFY boomOvernemenChanged)
    Q_PROPERTY(bool onderEenNieuweMap READ onderEenNieuweMap WRITE setOnderEenNieuweMap NOTIFY
                   onderEenNieuweMapChanged)
    Q_PROPERTY(QString omhullendeMapNaam READ omhullendeMapNaam WRITE setOmhullendeMapNaam NOTIFY
                   omhullendeMapNaamChanged)
    Q_PROPERTY(QString doelMapNaam READ doelMapNaam WRITE setDoelMapNaam NOTIFY doelMapNaamChanged)
    Q_PROPERTY(bool neemAfgeleideMee READ neemAfgeleideMee WRITE setNeemAfgeleideMee NOTIFY neemAfgeleideMeeChanged)
    Q_PROPERTY(bool omhullendeMapIsBewerkbaar READ omhullendeMapIsBewerkbaar NOTIFY omhullendeMapIsBewerkbaarChanged)
    Q_PROPERTY(QString planSamenvatting READ planSamenvatting NOTIFY planSamenvattingChanged)
    Q_PROPERTY(Wizard::RijenModel* voorbeeld READ voorbeeld CONSTANT)
    Q_PROPERTY(QStringListModel* waarschuwingen READ waarschuwingen CONSTANT)

public:
    explicit AnalyseStap(WizardViewModel& wizard);

    // Starts the dry run over the current content; the task ends with it.
    std::function<Taak<Niets>()> HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
    // Proposes the folder names for a source of the given name.
    std::function<void(const QString& bronNaam)> GenereerMapnamen = [](const QString&) {};
    // Clears what was derived from the dry run, once the content is gone.
    std::function<void()> WisAfgeleideToestand = [] {};
    // Empties the dry run's notice groups, preview and warnings.
    std::function<void()> LeegPlanWeergave = [] {};
    std::function<void()> SamenvattingGewijzigd = [] {};
    std::function<void()> VerversPlanWeergave = [] {};
    std::function<void()> VerversMapnamenSuggestieIndienOnaangeroerd = [] {};

    // The querent rows brought up to date before a dry run; tests replace it.
    std::function<void()> VerversVragenstellerRijenIndienNodig;
    // Today's date, for the default folder names and the dry run.
    std::function<QDate()> Vandaag = [] { return QDate::currentDate(); };

    // Shows a failure that escaped a dry run's task; a cancellation is not shown.
    Taak<Niets> ToonPlanFoutAsync(const Taak<Niets>& taak);
    void ToonPlanFout(std::exception_ptr fout);

    // The options the dry run is made with, from the options on the page.
    Kern::ImportOpties BouwOpties() const;
    const std::vector<Kern::MeldingGroep>& Groepen() const { return m_groepen; }
    const std::optional<QString>& PlanFout() const { return m_planFout; }
    bool PlanGeannuleerd() const { return m_planGeannuleerd; }

    QString Maplabel(const Kern::PlanDroogloop& plan, const Kern::GeplandeMap& map) const;
    // One notice kind as one line: the first notice alone, or with the count
    // and the kind's name in front.
    static QString GroepRegel(const Kern::IImportTeksten& teksten, const Kern::MeldingGroep& groep);

    // Choosing one of the two folder structures writes both flags.
    Q_INVOKABLE void kiesBoomOvernemen();
    Q_INVOKABLE void kiesOnderEenNieuweMap();

    bool boomOvernemen() const { return m_boomOvernemen; }
    void setBoomOvernemen(bool waarde);
    bool onderEenNieuweMap() const { return m_onderEenNieuweMap; }
    void setOnderEenNieuweMap(bool waarde);
    QString omhullendeMapNaam() const { return m_omhullendeMapNaam; }
    void setOmhullendeMapNaam(const QString& naam);
    QString doelMapNaam() const { return m_doelMapNaam; }
    void setDoelMapNaam(const QString& naam);
    bool neemAfgeleideMee() const { return m_neemAfgeleideMee; }
    void setNeemAfgeleideMee(bool waarde);
    bool omhullendeMapIsBewerkbaar() const { return m_onderEenNieuweMap; }
    QString planSamenvatting() const;
    RijenModel* voorbeeld() const { return m_voorbeeld; }
    QStringListModel* waarschuwingen() const { return m_waarschuwingen; }

Q_SIGNALS:
    void boomOvernemenChanged();
    void onderEenNieuweMapChanged();
    void omhullendeMapNaamChanged();
    void doelMapNaamChanged();
    void neemAfgeleideMeeChanged();
    void omhullendeMapIsBewerkbaarChanged();
    void planSamenvattingChanged();

private:
    struct Uitkomst;

    Taak<Niets> HerberekenPlanKern();
    // A changed option plans again; a failure that escapes shows in the summary.
    void PlanOpnieuw();
    void GenereerNamen(const QString& bronNaam);
    void VerversNamen();
    void WisAfgeleide();
    void LeegWeergave();
    void VerversWeergave();
    void VulVoorbeeld(const Kern::PlanDroogloop& plan);
    void VulWaarschuwingen();
    Kern::DatumTijd VandaagAlsDatum() const;

    bool m_boomOvernemen = true;
    bool m_onderEenNieuweMap = false;
    QString m_omhullendeMapNaam;
    QString m_doelMapNaam;
    bool m_neemAfgeleideMee = true;

    std::vector<Kern::MeldingGroep> m_groepen;
    std::optional<QString> m_planFout;
    bool m_planGeannuleerd = false;
    // The user edited a name; the wizard's own writes of them do not count.
    bool m_omhullendeBewerkt = false;
    bool m_doelBewerkt = false;
    bool m_schrijftNamen = false;

    RijenModel* m_voorbeeld;
    QStringListModel* m_waarschuwingen;
};

} // namespace Wizard
