#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include "basis/Annulering.h"
#include "model/BronLeesFoutException.h"
#include "model/IBronInhoud.h"
#include "model/IImportBron.h"
#include "model/ImportVoortgang.h"
#include "texts/IImportTeksten.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Kern {
class Stroom;
struct TekstToewijzing;
} // namespace Kern

namespace Wizard {

// Where the load of the source file stands.
enum class BronStatus {
    Geen = 0,
    NietHerkend = 1,
    LeesFout = 2,
    Geladen = 3,
    TekstHerkend = 4,
    Geannuleerd = 5,
    // The file is being read (recognised, loaded or first explored).
    Bezig = 6,
};

// The state of the source step: the chosen file, its load and what the page
// says about it. The loaded content itself is the wizard's (ZetInhoud), since
// every later step reads it.
class BronStap final : public StapToestand {
    Q_OBJECT
    Q_PROPERTY(QString bronBestand READ bronBestand NOTIFY bronBestandChanged)
    Q_PROPERTY(bool automatischGevonden READ automatischGevonden NOTIFY automatischGevondenChanged)
    Q_PROPERTY(QString bronAutomatischGevondenTekst READ bronAutomatischGevondenTekst NOTIFY
                   bronAutomatischGevondenTekstChanged)
    Q_PROPERTY(QString bestandUitleg READ bestandUitleg NOTIFY bestandUitlegChanged)
    Q_PROPERTY(QString bronSamenvatting READ bronSamenvatting NOTIFY bronSamenvattingChanged)
    Q_PROPERTY(QString bronFout READ bronFout NOTIFY bronFoutChanged)
    Q_PROPERTY(bool bronHeeftMappen READ bronHeeftMappen NOTIFY bronHeeftMappenChanged)
    Q_PROPERTY(bool toonZodxLink READ toonZodxLink NOTIFY toonZodxLinkChanged)
    Q_PROPERTY(bool zodxLinkMislukt READ zodxLinkMislukt NOTIFY zodxLinkMisluktChanged)
    Q_PROPERTY(QString zodxLinkFout READ zodxLinkFout NOTIFY zodxLinkFoutChanged)

public:
    using Bronnen = std::vector<std::shared_ptr<const Kern::IImportBron>>;

    // The longest line a text source may have, in characters.
    static constexpr qint64 GrootsteTekstRegel = 16'777'216;
    // The message of the read failure made for a read that ran out of memory.
    static QString GeheugenTekortBericht();

    explicit BronStap(WizardViewModel& wizard);

    // A text file is being mapped: the mapping step is shown.
    bool TekstPijplijnActief = false;

    // Browse for the source file: the host's chooser, whose path goes to
    // BronBestandGekozen, which loads it.
    std::function<Taak<Niets>()> BladerenAsync;
    std::function<void(const QString& pad)> BronBestandGekozen = [](const QString&) {};
    std::function<void()> TekstenGewijzigd = [] {};
    // The usual places of a source's files, looked at by the automatic search.
    // No source of this system has any.
    std::function<std::vector<QString>(const Kern::IImportBron& bron)> GebruikelijkeLocaties
        = [](const Kern::IImportBron&) { return std::vector<QString> {}; };

    // The registered sources the chosen program covers, in registration order;
    // all of them when no program is chosen.
    Bronnen RelevanteBronnen() const;

    // Reads the file at `pad` as a new source, replacing a load that still runs.
    Taak<Niets> LaadBronAsync(const QString& pad);
    // Loads the first existing usual file of the relevant sources, unless a
    // file was already chosen.
    Taak<Niets> ProbeerAutomatischTeVindenAsync();
    Taak<Niets> OpenZodxInformatieAsync();

    // Whether the file's first 8192 bytes look like text: at least one byte
    // and no zero byte. A file that cannot be read does not.
    static bool KopLijktOpTekst(const QString& pad);
    // The extensions (without the dot) of the files the text path is meant
    // for: the text path reads any file that looks like text, and a chooser
    // offers these.
    static QStringList TekstExtensies();
    // The charts without a real person that belong to no loose horary person.
    static qint32 TelWezen(const Kern::IBronInhoud& inhoud);
    // The page's text for a read failure, or empty for none.
    static QString LeesFoutTekst(const Kern::IImportTeksten& teksten,
                                 const std::optional<Kern::BronLeesFoutException>& fout);
    // Reads a text file under its mapping into a new content, with the given
    // reader or else the core's own. Runs on a worker: it touches no view model.
    static std::unique_ptr<Kern::IBronInhoud>
    LeesTekst(const std::function<std::unique_ptr<Kern::IBronInhoud>(Kern::Stroom*, const Kern::TekstToewijzing&,
                                                                     qint64, const Kern::AnnuleringsToken&,
                                                                     Kern::IVoortgang*)>& lezer,
              Kern::Stroom* stroom, const Kern::TekstToewijzing& toewijzing, Kern::IVoortgang* voortgang,
              const Kern::AnnuleringsToken& token);

    BronStatus Status() const { return m_status; }
    const std::optional<Kern::BronLeesFoutException>& LeesFout() const { return m_leesFout; }
    const std::shared_ptr<const Kern::IImportBron>& GekozenBron() const { return m_gekozenBron; }
    qint32 AantalPersonen() const { return m_personen; }
    qint32 AantalMappen() const { return m_mappen; }
    qint32 AantalHoroscopen() const { return m_horoscopen; }
    qint32 AantalWezen() const { return m_wezen; }
    // A text file was rejected later on: the source step shows why.
    void ZetLeesFout(const Kern::BronLeesFoutException& fout);
    // What the text path tells the source step: a text file it refused, and
    // the persons and folders (and no charts) of one it read. Tests replace them.
    std::function<void(const Kern::BronLeesFoutException& fout)> ToonLeesFout;
    std::function<void(qint64 personen, qint64 mappen)> ZetTekstSamenvatting;

    QString bronBestand() const { return m_bronBestand; }
    void ZetBronBestand(const QString& pad);
    bool automatischGevonden() const { return m_automatischGevonden; }
    void ZetAutomatischGevonden(bool gevonden);
    QString bronAutomatischGevondenTekst() const;
    QString bestandUitleg() const;
    QString bronSamenvatting() const;
    QString bronFout() const;
    bool bronHeeftMappen() const;
    bool toonZodxLink() const;
    bool zodxLinkMislukt() const { return m_zodxLinkMislukt; }
    void ZetZodxLinkMislukt(bool mislukt);
    QString zodxLinkFout() const;

Q_SIGNALS:
    void bronBestandChanged();
    void automatischGevondenChanged();
    void bronAutomatischGevondenTekstChanged();
    void bestandUitlegChanged();
    void bronSamenvattingChanged();
    void bronFoutChanged();
    void bronHeeftMappenChanged();
    void toonZodxLinkChanged();
    void zodxLinkMisluktChanged();
    void zodxLinkFoutChanged();

private:
    struct Herkenning;
    struct Gelezen;

    void WisTekstPijplijn();
    void MeldUitkomst();
    void ZetTekstAantallen(qint64 personen, qint64 mappen);

    // The load a chosen file started, which browsing waits for.
    Taak<Niets> m_lading = Taak<Niets>::Klaar({});
    BronStatus m_status = BronStatus::Geen;
    std::optional<Kern::BronLeesFoutException> m_leesFout;
    std::shared_ptr<const Kern::IImportBron> m_gekozenBron;
    QString m_bronBestand;
    bool m_automatischGevonden = false;
    bool m_zodxLinkMislukt = false;
    qint32 m_personen = 0;
    qint32 m_mappen = 0;
    qint32 m_horoscopen = 0;
    qint32 m_wezen = 0;
};

} // namespace Wizard
