#pragma once

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include "basis/Annulering.h"

#include "importing/Schijfruimte.h"
#include "importing/SchrijfVooruitblik.h"
#include "platform/VrijeRuimte.h"
#include "texts/DoelDatabaseFout.h"
#include "texts/FoutUitleg.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace Wizard {

// The state of the target step: the target database and its three checks
// (suitable or to be created, enough free disk space, main program closed).
// The checks are snapshots: nothing watches the file system or the process
// list, and the executor repeats each of them before it writes.
//
// The checks run on a worker: a target that another program holds locked
// waits there for the busy timeout, not on the UI thread. Typing in the path
// box starts them once typing pauses; until the newest path's results are in,
// the page says it is checking and forward waits. Results of an older path or
// an older check are dropped.
class DoelStap final : public StapToestand {
    Q_OBJECT
    Q_PROPERTY(QString doelDatabase READ doelDatabase WRITE setDoelDatabase NOTIFY doelDatabaseChanged)
    Q_PROPERTY(bool doelIsGeschikt READ doelIsGeschikt NOTIFY doelIsGeschiktChanged)
    Q_PROPERTY(QString doelToelichting READ doelToelichting NOTIFY doelToelichtingChanged)
    Q_PROPERTY(QString doelRuimteToelichting READ doelRuimteToelichting NOTIFY doelRuimteToelichtingChanged)
    Q_PROPERTY(bool doelHeeftRuimteTekort READ doelHeeftRuimteTekort NOTIFY doelHeeftRuimteTekortChanged)
    Q_PROPERTY(bool quenvarisDraait READ quenvarisDraait NOTIFY quenvarisDraaitChanged)
    Q_PROPERTY(QString quenvarisToelichting READ quenvarisToelichting NOTIFY quenvarisToelichtingChanged)
    // What the import will write into this target; empty until it is known.
    Q_PROPERTY(QString overzichtTekst READ overzichtTekst NOTIFY overzichtChanged)
    // What protected folders of the target mean for it; empty when nothing.
    Q_PROPERTY(QString overzichtBeveiligd READ overzichtBeveiligd NOTIFY overzichtChanged)
    // A check of the target or of the main program is waiting or running.
    Q_PROPERTY(bool doelWordtGecontroleerd READ doelWordtGecontroleerd NOTIFY doelWordtGecontroleerdChanged)
    Q_PROPERTY(QString doelControleTekst READ doelControleTekst NOTIFY doelWordtGecontroleerdChanged)

public:
    // What the last suitability check found.
    enum class Toestand : qint32 {
        NietGecontroleerd = 0,
        WordtAangemaakt = 1,
        Geschikt = 2,
        Ongeschikt = 3,
    };

    // How long typing in the path box must pause before the path is checked.
    static constexpr int TypPauzeMs = 300;

    // What the suitability check found, as plain values from the worker.
    struct Geschiktheid {
        Toestand toestand = Toestand::NietGecontroleerd;
        std::optional<Kern::DoelDatabaseFoutException> doelFout;
        // Any other failure: the target is not checked.
        std::exception_ptr fout;
    };
    // What the disk-space check found.
    struct Ruimte {
        std::optional<Kern::SchijfruimteTekort> tekort;
        std::exception_ptr fout;
        qint64 nodig = 0;
        std::optional<qint64> vrij;
    };
    struct Bevinding {
        Geschiktheid geschiktheid;
        Ruimte ruimte;
    };
    // What the running-program check found.
    struct SlotBevinding {
        Kern::SlotUitkomst stand = Kern::SlotUitkomst::NietNagegaan;
        QString oorzaak;
        std::exception_ptr fout;
    };

    explicit DoelStap(WizardViewModel& wizard);
    ~DoelStap() override;

    // The state the navigation reads.
    QString DoelDatabase;
    bool DoelIsGeschikt = false;
    bool DoelHeeftRuimteTekort = false;
    bool QuenvarisDraait = false;

    // Tells whether the main program runs; called on a worker. Absent: the
    // main program's own guard, taken for a moment and let go at once.
    std::function<Kern::SlotUitkomst()> Probe;
    // The free-space probe, called on a worker; the system's when absent.
    // Must outlive every check that runs.
    const Kern::IVrijeRuimte* VrijeRuimte = nullptr;
    // The folder of the import's temporary files; the main program's work
    // folder when absent.
    std::optional<QString> WerkMap;
    // The source file's path; empty when there is none.
    std::function<QString()> BronBestand = [] { return QString(); };

    // Equal text does nothing; otherwise stores the path and starts its checks
    // at once (a chosen path).
    void ZetDoelDatabase(const QString& pad);
    // The page's path box, on every keystroke: stores the path and checks it
    // once typing pauses, behind the boundary of the page's commands, since
    // nothing may leave a property write into QML.
    void setDoelDatabase(const QString& pad);
    // Starts the running-program check on a worker.
    std::function<void()> ControleerOfQuenvarisDraait;
    // Everything the page shows, again: the running program, then the target
    // with its disk space and a new dry run, also when the first check fails.
    void ControleerAlles();
    // Starts suitability and disk space on a worker; once they are in, a new
    // dry run against this target.
    std::function<void()> ControleerDoel;
    // Whether a check is waiting for typing to pause or running.
    bool Controleert() const { return m_doelBezig || m_slotBezig; }
    // Browse for the target; by default the host's chooser, whose path goes to ZetDoelDatabase.
    std::function<Taak<Niets>()> BladerenDoelAsync;
    std::function<void()> TekstenGewijzigd;

    // The size of the source file in bytes; 0 without a source file or when
    // the size cannot be read.
    qint64 BronBestandGrootte() const;
    static qint64 BestandGrootte(const QString& pad);

    // The checks themselves, on any thread.
    static Geschiktheid BepaalGeschiktheid(const QString& pad);
    static Ruimte BepaalRuimte(qint64 bronGrootte, const QString& werkMap, const QString& pad,
                               const Kern::IVrijeRuimte& vrijeRuimte);
    static SlotBevinding BepaalSlot(const std::function<Kern::SlotUitkomst()>& probe);

    // The look ahead at the write of the current plan into this target (none
    // while it is not known), or why it could not be made.
    void ZetVooruitblik(std::optional<Kern::SchrijfVooruitblik> vooruitblik, const std::optional<QString>& fout);
    const std::optional<Kern::SchrijfVooruitblik>& Vooruitblik() const { return m_vooruitblik; }

    Toestand DoelToestand() const { return m_toestand; }
    const std::optional<Kern::DoelDatabaseFoutException>& DoelFout() const { return m_doelFout; }
    const std::optional<Kern::SchijfruimteTekort>& RuimteTekort() const { return m_ruimteTekort; }
    qint64 NodigeRuimte() const { return m_nodigeRuimte; }
    std::optional<qint64> DoelVrijeBytes() const { return m_doelVrijeBytes; }
    Kern::SlotUitkomst SlotStand() const { return m_slotStand; }

    QString doelDatabase() const { return DoelDatabase; }
    bool doelIsGeschikt() const { return DoelIsGeschikt; }
    QString doelToelichting() const;
    QString doelRuimteToelichting() const;
    bool doelHeeftRuimteTekort() const { return DoelHeeftRuimteTekort; }
    bool quenvarisDraait() const { return QuenvarisDraait; }
    QString quenvarisToelichting() const;
    QString overzichtTekst() const;
    QString overzichtBeveiligd() const;
    bool doelWordtGecontroleerd() const { return Controleert(); }
    QString doelControleTekst() const;

Q_SIGNALS:
    void doelDatabaseChanged();
    void doelIsGeschiktChanged();
    void doelToelichtingChanged();
    void doelRuimteToelichtingChanged();
    void doelHeeftRuimteTekortChanged();
    void quenvarisDraaitChanged();
    void quenvarisToelichtingChanged();
    void overzichtChanged();
    void doelWordtGecontroleerdChanged();

private:
    FoutWeergave ToonFout();
    void ZetPad(const QString& pad, bool naTypPauze);
    void ControleerNieuwPad();
    void StartDoelControle();
    void StartSlotControle();
    void PasToe(const Bevinding& bevinding);
    void PasToe(const Geschiktheid& geschiktheid);
    void PasToe(const Ruimte& ruimte);
    void ZetBezig(bool& vlag, bool bezig);
    void ZetGeschikt(bool geschikt);
    void ZetQuenvarisDraait(bool draait);
    void Herplan();

    Toestand m_toestand = Toestand::NietGecontroleerd;
    std::optional<Kern::DoelDatabaseFoutException> m_doelFout;
    // The message of a check that failed for another reason than the
    // database's own findings; the target then does not count as checked.
    QString m_doelControleFout;
    // The kind of that failure, when it is a common one the tables word.
    std::optional<Kern::FoutUitleg> m_doelControleUitleg;
    std::optional<Kern::SchijfruimteTekort> m_ruimteTekort;
    QString m_ruimteControleFout;
    qint64 m_nodigeRuimte = 0;
    std::optional<qint64> m_doelVrijeBytes;
    Kern::SlotUitkomst m_slotStand = Kern::SlotUitkomst::Verkregen;
    QString m_slotOorzaak;
    std::optional<Kern::SchrijfVooruitblik> m_vooruitblik;
    std::optional<QString> m_vooruitblikFout;

    QTimer* m_typPauze;
    // The number of the newest check of each kind; a result of another is dropped.
    qint32 m_doelGeneratie = 0;
    qint32 m_slotGeneratie = 0;
    bool m_doelBezig = false;
    bool m_slotBezig = false;
    // Stops a check of an older path before it starts or between its parts.
    std::shared_ptr<Kern::AnnuleringsBron> m_doelAnnulering;
};

} // namespace Wizard
