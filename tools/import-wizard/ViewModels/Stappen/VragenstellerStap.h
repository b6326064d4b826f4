#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"
#include "ViewModels/Stappen/VragenstellerVoorstel.h"

#include "basis/Annulering.h"
#include "model/BronPersoon.h"
#include "model/IBronInhoud.h"
#include "model/VragenstellerKeuze.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace Wizard {

class KandidatenModel;
class VragenstellerKandidaat;
class VragenstellerLijst;
class VragenstellerRij;
using KandidaatPtr = std::shared_ptr<VragenstellerKandidaat>;

// The state of the querent step of loose horary charts: one row per chart in
// a virtual list, a proposal per row, a choice that may stand for all
// following rows, the shared candidate search, and the choices for the dry run.
// Rows and candidates are made and used on the UI thread only; workers get
// plain values.
class VragenstellerStap final : public StapToestand {
    Q_OBJECT
    Q_MOC_INCLUDE("ViewModels/Stappen/VragenstellerKandidaat.h")
    Q_MOC_INCLUDE("ViewModels/Stappen/VragenstellerLijst.h")
    Q_PROPERTY(Wizard::VragenstellerLijst* vragenstellers READ vragenstellers CONSTANT)
    Q_PROPERTY(bool heeftLosseUurhoeken READ heeftLosseUurhoeken NOTIFY heeftLosseUurhoekenChanged)
    Q_PROPERTY(bool vragenstellerVeelUurhoeken READ vragenstellerVeelUurhoeken NOTIFY
                   vragenstellerVeelUurhoekenChanged)
    Q_PROPERTY(QString vragenstellerVeelUurhoekenTekst READ vragenstellerVeelUurhoekenTekst NOTIFY
                   vragenstellerVeelUurhoekenTekstChanged)
    Q_PROPERTY(qint64 vragenstellerNogTeKiezen READ vragenstellerNogTeKiezen NOTIFY vragenstellerNogTeKiezenChanged)
    Q_PROPERTY(QString vragenstellerNogTeKiezenTekst READ vragenstellerNogTeKiezenTekst NOTIFY
                   vragenstellerNogTeKiezenTekstChanged)
    // Whether there is a count to tell; the view hides the text by this flag,
    // since a language may word a count as an empty text.
    Q_PROPERTY(bool heeftVragenstellerNogTeKiezenTekst READ heeftVragenstellerNogTeKiezenTekst NOTIFY
                   vragenstellerNogTeKiezenTekstChanged)
    Q_PROPERTY(QString vragenstellerZoekTekst READ vragenstellerZoekTekst WRITE setVragenstellerZoekTekst NOTIFY
                   vragenstellerZoekTekstChanged)
    Q_PROPERTY(Wizard::KandidatenModel* zoekResultaten READ zoekResultaten CONSTANT)
    Q_PROPERTY(QString vragenstellerZoekMeerTekst READ vragenstellerZoekMeerTekst NOTIFY
                   vragenstellerZoekMeerTekstChanged)
    // Whether the search found more than it shows.
    Q_PROPERTY(bool heeftVragenstellerZoekMeerTekst READ heeftVragenstellerZoekMeerTekst NOTIFY
                   vragenstellerZoekMeerTekstChanged)
    Q_PROPERTY(bool vragenstellerZoekGeenResultaat READ vragenstellerZoekGeenResultaat NOTIFY
                   vragenstellerZoekGeenResultaatChanged)

public:
    // Up to this many charts every row is made at once, with its proposal.
    static constexpr qint64 AlleRijenGrens = 1000;
    static constexpr qsizetype RijCacheGrootte = 400;
    static constexpr qint32 UurhoekPaginaGrootte = 100;

    // The querent choices for the dry run, by the chart's source person id;
    // none without loose charts. Runs on a worker over a snapshot.
    using KeuzeBouwer = std::function<std::shared_ptr<const QHash<qint32, Kern::VragenstellerKeuze>>(
        const Kern::IBronInhoud* inhoud, const Kern::AnnuleringsToken& token)>;

    // The standing choice for the rows after position Vanaf.
    struct VragenStandaard {
        qint64 Vanaf = 0;
        VragenstellerSoort Soort = VragenstellerSoort::Nieuwe;
        KandidaatPtr Kandidaat;
        QString NieuweNaam;
        // The row that set it still stands for all following rows: they are locked.
        bool Vast = true;

        bool IsBruikbaar() const;
        bool operator==(const VragenStandaard&) const = default;
    };

    explicit VragenstellerStap(WizardViewModel& wizard);
    ~VragenstellerStap() override;

    qint64 AantalLosseUurhoeken = 0;
    // A querent is still to be chosen: forward waits.
    bool NogTeKiezen = false;

    std::function<void()> LaadVragenstellerKandidaten;
    std::function<void()> VerversVragenstellerTeksten;
    std::function<Taak<Niets>()> AllesVoorgesteldAsync;

    // Rebuilds the rows when the loaded content is another one.
    void VerversVragenstellerRijenIndienNodig();
    KeuzeBouwer MaakVragenstellerKeuzeBouwer();

    VragenstellerRij* RijOp(qint64 positie);
    Kern::BronPersoon Uurhoek(qint64 positie);
    static QString BouwUurhoekTitel(const Kern::BronPersoon& uurhoek);
    void PasVoorAlleVolgendeToe();
    Taak<Niets> VragenstellerAllesVoorgesteldAsync();
    void VerversVragenstellerWeergave();

    void StartVragenstellerZoektocht(bool metVertraging);
    void PasZoekUitkomstToe(const ZoekUitkomst& uitkomst);
    void VulKandidaten(VragenstellerRij& rij);
    // Asks a worker which of the chosen target persons the target still holds;
    // when it answers, a choice of one it no longer holds is dropped.
    void ControleerGekozenBestaandePersonen();
    // Rows whose proposal waits for the target's answer.
    bool VoorstellenOpen() const { return !m_voorstelOpen.isEmpty(); }
    // Whether the check of the chosen target persons runs.
    bool ControleertGekozen() const { return m_aanwezigBezig; }
    // The latest search, also while it waits; completed when none runs.
    const Taak<Niets>& ZoekTaak() const { return m_zoekTaak; }

    // What the rows hold, for tests and the view's helpers.
    const std::map<qint64, VragenstellerRij*>& Rijen() const { return m_rijen; }
    const std::map<qint64, VragenstellerRij*>& RijCache() const { return m_rijCache; }
    const std::optional<VragenStandaard>& Standaard() const { return m_standaard; }
    qint64 AantalGemaakteRijen() const { return m_gemaakt; }
    NaamIndexCache& NaamIndex() const { return *m_naamIndex; }

    VragenstellerLijst* vragenstellers() const { return m_lijst; }
    bool heeftLosseUurhoeken() const { return AantalLosseUurhoeken > 0; }
    bool vragenstellerVeelUurhoeken() const { return AantalLosseUurhoeken > AlleRijenGrens; }
    QString vragenstellerVeelUurhoekenTekst() const;
    qint64 vragenstellerNogTeKiezen() const;
    QString vragenstellerNogTeKiezenTekst() const;
    bool heeftVragenstellerNogTeKiezenTekst() const { return vragenstellerNogTeKiezen() > 0; }
    QString vragenstellerZoekTekst() const { return m_zoekTekst; }
    void setVragenstellerZoekTekst(const QString& tekst);
    KandidatenModel* zoekResultaten() const { return m_zoekResultaten; }
    QString vragenstellerZoekMeerTekst() const;
    bool heeftVragenstellerZoekMeerTekst() const { return m_zoekMeer; }
    bool vragenstellerZoekGeenResultaat() const;

Q_SIGNALS:
    void heeftLosseUurhoekenChanged();
    void vragenstellerVeelUurhoekenChanged();
    void vragenstellerVeelUurhoekenTekstChanged();
    void vragenstellerNogTeKiezenChanged();
    void vragenstellerNogTeKiezenTekstChanged();
    void vragenstellerZoekTekstChanged();
    void vragenstellerZoekMeerTekstChanged();
    void vragenstellerZoekGeenResultaatChanged();

private:
    enum class Wijziging { Soort, GekozenKandidaat, NieuweNaam, VoorAlleVolgende };
    class BezigMetRijen;

    VragenstellerRij* MaakRij(qint64 positie);
    void StelKeuzeVoor(VragenstellerRij& rij, const QString& naam);
    void PasVoorstelToe(VragenstellerRij& rij, const VoorstelUitkomst& voorstel);
    void PlanVoorstellen();
    void StartVoorstellen();
    void PasBestaandeVoorstellenToe(const QStringList& namen,
                                    const std::vector<std::optional<Kern::BestaandeVragensteller>>& gevonden);
    // The target may have changed: what was asked of it no longer applies.
    void VraagOpenVoorstellenOpnieuw();
    void NeemStandaardOver(VragenstellerRij& rij);
    void OpVragenstellerGewijzigd(VragenstellerRij* rij, Wijziging wijziging);
    void PlanOpnieuw();
    void LaadKandidatenNu();
    void VerversTeksten();
    Taak<Niets> ZoekAsync(qint32 generatie, const QString& tekst, bool metVertraging,
                          std::shared_ptr<Kern::AnnuleringsBron> annulering);
    Taak<Niets> PasToeNaZoeken(qint32 generatie, const Taak<ZoekUitkomst>& zoek);
    // Rows let go wait until the view has been told to ask again.
    void LaatLos(VragenstellerRij* rij);
    void GeefLosgelatenRijenVrij();
    QString DoelPad() const;
    void WerkNogTeKiezenBij();

    VragenstellerLijst* m_lijst;
    const Kern::IBronInhoud* m_rijenInhoud = nullptr;
    std::map<qint64, VragenstellerRij*> m_rijen;
    std::map<qint64, VragenstellerRij*> m_rijCache;
    std::vector<VragenstellerRij*> m_losgelaten;
    bool m_vrijgaveGepland = false;
    std::optional<VragenStandaard> m_standaard;
    bool m_allesVoorgesteld = false;
    QSet<qint64> m_legeNamen;
    std::vector<Kern::BronPersoon> m_uurhoekPagina;
    qint64 m_uurhoekPaginaStart = -1;
    bool m_bezigMetRijen = false;
    qint64 m_gemaakt = 0;

    QString m_zoekTekst;
    KandidatenModel* m_zoekResultaten;
    bool m_zoekMeer = false;
    std::shared_ptr<Kern::AnnuleringsBron> m_zoekAnnulering;
    Taak<Niets> m_zoekTaak = Taak<Niets>::Klaar({});
    qint32 m_zoekGeneratie = 0;
    QTimer* m_zoekVertraging;
    std::function<void()> m_naVertraging;
    std::shared_ptr<NaamIndexCache> m_naamIndex;

    // A proposal whose target half is still to come: the row shows the chart's
    // name as a new person until then, which is also what it gets when the
    // target has nobody of that name. Rows made in one turn of the event loop
    // are asked in one batch; a row the user or a standing choice changes
    // meanwhile is no longer waiting.
    struct OpenVoorstel {
        QString Naam;
        bool Gevraagd = false;
    };
    QHash<VragenstellerRij*, OpenVoorstel> m_voorstelOpen;
    bool m_voorstelGepland = false;
    // Counts rebuilds of the rows and changes of the target: an answer asked
    // before the latest one is dropped.
    qint32 m_voorstelGeneratie = 0;
    std::shared_ptr<Kern::AnnuleringsBron> m_voorstelAnnulering;
    qint32 m_aanwezigGeneratie = 0;
    std::shared_ptr<Kern::AnnuleringsBron> m_aanwezigAnnulering;
    bool m_aanwezigBezig = false;
};

} // namespace Wizard
