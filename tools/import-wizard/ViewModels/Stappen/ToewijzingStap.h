#pragma once

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"
#include "ViewModels/WizardViewModel.h"

#include "basis/Annulering.h"
#include "basis/Stroom.h"
#include "model/BestandsStand.h"
#include "model/BronLeesFoutException.h"
#include "textformats/TekstBronVerkenner.h"
#include "textformats/TekstTekensetHerkenner.h"
#include "textformats/TekstToewijzing.h"
#include "texts/Melding.h"

#include <QString>
#include <QStringList>

#include "basis/Annulering.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractItemModel;
class QStringListModel;

namespace Wizard {

class RijenModel;
class VeldSoortOpties;

// How the fields of a text file are separated.
enum class TekstScheidingstekenKeuze : qint32 {
    Komma = 0,
    Puntkomma = 1,
    Tab = 2,
    VasteBreedte = 3,
};

// The state of the mapping step of a text file: the file found to be text,
// what its exploration proposes, the options the user corrects, the column rows
// with their field kinds, the date order, the preview of the whole file and the
// final read that makes the file the wizard's content.
class ToewijzingStap final : public StapToestand {
    Q_OBJECT
    Q_PROPERTY(bool tekstIsUtf8 READ tekstIsUtf8 WRITE setTekstIsUtf8 NOTIFY tekstIsUtf8Changed)
    Q_PROPERTY(bool tekstIsWindows1252 READ tekstIsWindows1252 WRITE setTekstIsWindows1252 NOTIFY
                   tekstIsUtf8Changed)
    Q_PROPERTY(int tekstScheidingstekenKeuze READ tekstScheidingstekenKeuze WRITE setTekstScheidingstekenKeuze
                   NOTIFY tekstScheidingstekenKeuzeChanged)
    Q_PROPERTY(bool tekstScheidingIsKomma READ tekstScheidingIsKomma WRITE setTekstScheidingIsKomma NOTIFY
                   tekstScheidingstekenKeuzeChanged)
    Q_PROPERTY(bool tekstScheidingIsPuntkomma READ tekstScheidingIsPuntkomma WRITE setTekstScheidingIsPuntkomma
                   NOTIFY tekstScheidingstekenKeuzeChanged)
    Q_PROPERTY(bool tekstScheidingIsTab READ tekstScheidingIsTab WRITE setTekstScheidingIsTab NOTIFY
                   tekstScheidingstekenKeuzeChanged)
    Q_PROPERTY(bool tekstScheidingIsVasteBreedte READ tekstScheidingIsVasteBreedte WRITE
                   setTekstScheidingIsVasteBreedte NOTIFY tekstScheidingstekenKeuzeChanged)
    Q_PROPERTY(QString tekstVasteBreedteInvoer READ tekstVasteBreedteInvoer WRITE setTekstVasteBreedteInvoer NOTIFY
                   tekstVasteBreedteInvoerChanged)
    Q_PROPERTY(bool tekstHeeftKopregel READ tekstHeeftKopregel WRITE setTekstHeeftKopregel NOTIFY
                   tekstHeeftKopregelChanged)
    Q_PROPERTY(QString toewijzingTekensetToelichting READ toewijzingTekensetToelichting NOTIFY
                   toewijzingTekensetToelichtingChanged)
    Q_PROPERTY(bool toewijzingScheidingstekenIsOnzeker READ toewijzingScheidingstekenIsOnzeker NOTIFY
                   toewijzingScheidingstekenIsOnzekerChanged)
    Q_PROPERTY(QAbstractItemModel* tekstKolommen READ tekstKolommen CONSTANT)
    Q_PROPERTY(QAbstractItemModel* veldSoortOpties READ veldSoortOpties CONSTANT)
    Q_PROPERTY(QAbstractItemModel* tekstDatumOpties READ tekstDatumOpties CONSTANT)
    Q_PROPERTY(bool tekstDatumVolgordeMoetBevestigd READ tekstDatumVolgordeMoetBevestigd NOTIFY
                   tekstDatumVolgordeMoetBevestigdChanged)
    Q_PROPERTY(QString tekstDatumToelichting READ tekstDatumToelichting NOTIFY tekstDatumToelichtingChanged)
    Q_PROPERTY(int tekstAantalGelezenPersonen READ tekstAantalGelezenPersonen NOTIFY
                   tekstAantalGelezenPersonenChanged)
    Q_PROPERTY(QString tekstPreviewSamenvatting READ tekstPreviewSamenvatting NOTIFY tekstPreviewSamenvattingChanged)
    Q_PROPERTY(QAbstractItemModel* tekstMeldingen READ tekstMeldingen CONSTANT)

public:
    explicit ToewijzingStap(WizardViewModel& wizard);

    // The longest line the text reader accepts, in characters.
    static constexpr qint64 GrootsteRegel = 16'777'216;
    static constexpr int BlokGrootte = 32'768;

    // Persons the preview of the current mapping read.
    qint64 TekstAantalGelezenPersonen = 0;

    // Confirms the mapping and reads the whole file; true when the content was loaded.
    std::function<Taak<bool>()> BevestigTekstToewijzingEnLeesInhoudAsync = [] { return Taak<bool>::Klaar(false); };
    // Rebuilds the mapping's language-bound lists and raises its texts.
    std::function<void()> TekstenGewijzigd = [] {};
    // Runs on a re-exploration's worker before it reads the file; tests hold
    // the re-exploration there. Copied when the re-exploration starts.
    std::function<void()> VoorHerverkenning;

    // What the source loading calls for a file that no source recognises and
    // that looks like text. The first exploration: the file's snapshot, its
    // character set and its proposed layout, read on a worker under the
    // caller's operation. A read failure clears the text path and passes on.
    // Afterwards the caller rebuilds the columns and starts the first preview.
    Taak<Niets> InitialiseerTekstPijplijnAsync(const QString& pad, Kern::AnnuleringsToken token);
    void HerbouwTekstKolommen();
    Taak<Niets> VerversTekstPreviewAsync();
    // Starts a preview and keeps it as the wizard's pending text task.
    void StartTekstPreview();
    void WijsTekstbestandAf(const Kern::BronLeesFoutException& fout);
    void WisTekstPijplijn();
    bool IsTekstPad() const { return m_pad.has_value(); }
    const std::optional<QString>& TekstPad() const { return m_pad; }

    // Opens a text file for reading. Anything but a regular file (a pipe, a
    // device, a folder) is refused before it is opened, since reading one could
    // block or never end. Failures are read errors of kind 3.
    static std::unique_ptr<Kern::Stroom> OpenTekstbestand(const QString& pad);
    // Reads a whole text file with the given reader, or the core's when none.
    static std::unique_ptr<Kern::IBronInhoud> LeesTekst(const WizardViewModel::TekstLezerFunctie& lezer,
                                                         Kern::Stroom* stroom, const Kern::TekstToewijzing& toewijzing,
                                                         const Kern::AnnuleringsToken& token,
                                                         Kern::IVoortgang* voortgang);

    static std::optional<std::vector<int>> OntleedKolombreedtes(const QString& invoer);
    static Kern::TekstVeldSoort SuggestVeldSoort(const std::optional<QString>& kop, const QStringList& waarden);
    static bool Bevat(const QString& tekst, const QStringList& woorden);

    std::optional<Kern::TekstToewijzing> BouwTekstToewijzing() const;
    static bool IsZelfdeToewijzing(const Kern::TekstToewijzing& a, const std::optional<Kern::TekstToewijzing>& b);
    std::vector<QStringList> BerekenVoorbeeldregels() const;
    std::vector<QStringList> BerekenDataRijen() const;
    Kern::Tekenset HuidigeTekenset() const;
    QString TekensetNaam(bool isUtf8) const;
    void VulVeldSoortOpties();
    void VerversTekstDatumOpties();
    void VulTekstMeldingen();
    const std::optional<Kern::TekstDatumVolgorde>& GekozenDatumVolgorde() const { return m_datumVolgorde; }
    RijenModel* Kolommen() const { return m_kolommen; }
    RijenModel* DatumOpties() const { return m_datumOpties; }
    VeldSoortOpties* Opties() const { return m_opties; }
    QStringList TekstMeldingen() const;
    // The preview's notices, grouped by kind.
    const std::vector<Kern::MeldingGroep>& TekstGroepen() const { return m_groepen; }

    bool tekstIsUtf8() const { return m_isUtf8; }
    void setTekstIsUtf8(bool utf8);
    bool tekstIsWindows1252() const { return !m_isUtf8; }
    void setTekstIsWindows1252(bool windows1252);
    TekstScheidingstekenKeuze ScheidingstekenKeuze() const { return m_keuze; }
    void ZetScheidingstekenKeuze(TekstScheidingstekenKeuze keuze);
    int tekstScheidingstekenKeuze() const { return static_cast<int>(m_keuze); }
    void setTekstScheidingstekenKeuze(int keuze);
    bool tekstScheidingIsKomma() const { return m_keuze == TekstScheidingstekenKeuze::Komma; }
    bool tekstScheidingIsPuntkomma() const { return m_keuze == TekstScheidingstekenKeuze::Puntkomma; }
    bool tekstScheidingIsTab() const { return m_keuze == TekstScheidingstekenKeuze::Tab; }
    bool tekstScheidingIsVasteBreedte() const { return m_keuze == TekstScheidingstekenKeuze::VasteBreedte; }
    void setTekstScheidingIsKomma(bool aan);
    void setTekstScheidingIsPuntkomma(bool aan);
    void setTekstScheidingIsTab(bool aan);
    void setTekstScheidingIsVasteBreedte(bool aan);
    QString tekstVasteBreedteInvoer() const { return m_breedteInvoer; }
    void setTekstVasteBreedteInvoer(const QString& invoer);
    bool tekstHeeftKopregel() const { return m_heeftKopregel; }
    void setTekstHeeftKopregel(bool kopregel);
    QString toewijzingTekensetToelichting() const;
    bool toewijzingScheidingstekenIsOnzeker() const;
    QAbstractItemModel* tekstKolommen() const;
    QAbstractItemModel* veldSoortOpties() const;
    QAbstractItemModel* tekstDatumOpties() const;
    bool tekstDatumVolgordeMoetBevestigd() const { return m_datumMoetBevestigd; }
    QString tekstDatumToelichting() const { return m_datumToelichting; }
    int tekstAantalGelezenPersonen() const;
    QString tekstPreviewSamenvatting() const;
    QAbstractItemModel* tekstMeldingen() const;

Q_SIGNALS:
    void tekstIsUtf8Changed();
    void tekstScheidingstekenKeuzeChanged();
    void tekstVasteBreedteInvoerChanged();
    void tekstHeeftKopregelChanged();
    void toewijzingTekensetToelichtingChanged();
    void toewijzingScheidingstekenIsOnzekerChanged();
    void tekstDatumVolgordeMoetBevestigdChanged();
    void tekstDatumToelichtingChanged();
    void tekstAantalGelezenPersonenChanged();
    void tekstPreviewSamenvattingChanged();

private:
    // What an exploration's worker hands back: the explorer's findings and the
    // first non-blank physical lines, which a fixed-width layout splits without
    // going back to the file.
    struct Verkenning {
        Kern::TekstVerkenning Resultaat;
        QStringList Regels;
        // The split it was made with: the character set, and the delimiter
        // (none for a layout that is not delimited).
        bool IsUtf8 = true;
        std::optional<QChar> Scheidingsteken;
    };
    struct EersteVerkenning {
        Kern::TekstTekensetVerkenning Tekenset;
        Verkenning Verkend;
        Kern::BestandsStand Stand;
    };
    struct VoorvertoningUitkomst {
        std::vector<Kern::MeldingGroep> Groepen;
        qint64 Aantal = 0;
    };

    static Verkenning Verken(Kern::Stroom& stroom, const std::optional<Kern::TekstVerkenOpties>& opties,
                             const Kern::AnnuleringsToken& token);
    void HerVerkenTekstbestand();
    // Whether the current exploration split the file as the options now say;
    // the columns come from it, so a mapping is made only when it did.
    bool VerkenningPastBijKeuze() const;
    Taak<Niets> HerVerkenTekstbestandAsync();
    Taak<bool> BevestigEnLees();
    void ZetPad(std::optional<QString> pad);
    void ZetAantal(qint64 aantal);
    void LeegVoorvertoning();
    // Why the mapping reads no person, for the first line of the messages;
    // empty while it reads some or the reason is not known yet.
    QString RedenZonderPersonen() const;
    void ZetDatumMoetBevestigd(bool moet);
    void ZetDatumToelichting(const QString& tekst);
    void OpTekstDatumOptieGewijzigd(QObject* afzender);
    void GooiInhoudWeg(std::shared_ptr<Kern::IBronInhoud> inhoud);

    std::optional<QString> m_pad;
    std::optional<Kern::BestandsStand> m_stand;
    std::optional<Kern::TekstTekensetVerkenning> m_detectie;
    std::optional<Verkenning> m_verkenning;
    bool m_kopDoorGebruiker = false;
    bool m_initialiseren = false;
    std::optional<Kern::TekstDatumVolgorde> m_datumVolgorde;

    bool m_isUtf8 = true;
    TekstScheidingstekenKeuze m_keuze = TekstScheidingstekenKeuze::Komma;
    QString m_breedteInvoer;
    bool m_heeftKopregel = false;
    bool m_datumMoetBevestigd = false;
    QString m_datumToelichting;

    RijenModel* m_kolommen;
    VeldSoortOpties* m_opties;
    RijenModel* m_datumOpties;
    QStringListModel* m_meldingen;
    std::vector<Kern::MeldingGroep> m_groepen;
    // Whether the count and the groups are those of a preview that read the
    // whole file (not of a cancelled one or of no mapping).
    bool m_voorvertoningGelezen = false;
};

} // namespace Wizard
