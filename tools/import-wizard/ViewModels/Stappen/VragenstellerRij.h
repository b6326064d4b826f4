/*
 * Declares the object a page binds to for one chart: fixed facts about the chart, the choice that
 * can be edited, and flags derived from both. The step makes the row, fills its candidate list and
 * listens to its change signals, while the page writes through the lower-case setters.
 */
#pragma once

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Stappen/VragenstellerKandidaat.h"

#include <QObject>
#include <QString>

#include <optional>

namespace Wizard {

// The querent choice for one loose horary chart. Made, changed and released on
// the UI thread only.
class VragenstellerRij final : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 positie READ positie CONSTANT)
    Q_PROPERTY(int uurhoekId READ uurhoekId CONSTANT)
    Q_PROPERTY(QString titel READ titel CONSTANT)
    Q_PROPERTY(QString vraag READ vraag CONSTANT)
    Q_PROPERTY(bool heeftVraag READ heeftVraag CONSTANT)
    Q_PROPERTY(bool heeftVolgende READ heeftVolgende CONSTANT)
    Q_PROPERTY(Wizard::KandidatenModel* kandidaten READ kandidaten CONSTANT)
    Q_PROPERTY(int soort READ soort NOTIFY soortChanged)
    Q_PROPERTY(bool isBestaande READ isBestaande WRITE setIsBestaande NOTIFY isBestaandeChanged)
    Q_PROPERTY(bool isNieuwe READ isNieuwe WRITE setIsNieuwe NOTIFY isNieuweChanged)
    Q_PROPERTY(bool isOverslaan READ isOverslaan WRITE setIsOverslaan NOTIFY isOverslaanChanged)
    Q_PROPERTY(QObject* gekozenKandidaat READ gekozenKandidaat WRITE setGekozenKandidaat NOTIFY
                   gekozenKandidaatChanged)
    Q_PROPERTY(QString nieuweNaam READ nieuweNaam WRITE setNieuweNaam NOTIFY nieuweNaamChanged)
    Q_PROPERTY(bool voorAlleVolgende READ voorAlleVolgende WRITE setVoorAlleVolgende NOTIFY voorAlleVolgendeChanged)
    Q_PROPERTY(bool isOvergenomen READ isOvergenomen NOTIFY isOvergenomenChanged)
    Q_PROPERTY(bool isBewerkbaar READ isBewerkbaar NOTIFY isBewerkbaarChanged)
    Q_PROPERTY(bool isBruikbaar READ isBruikbaar NOTIFY isBruikbaarChanged)

public:
    // Set once at construction and not changed afterwards, which is why the properties that read
    // it are CONSTANT. Vraag is empty when the chart has no question.
    struct Gegevens {
        qint64 Positie = 0;
        qint32 UurhoekId = 0;
        QString Titel;
        std::optional<QString> Vraag;
        bool HeeftVolgende = false;
    };

    explicit VragenstellerRij(Gegevens gegevens, QObject* ouder = nullptr);

    // Where a failure of a write from the page shows: its step's error text.
    FoutWeergave Toon;

    qint64 positie() const { return m_gegevens.Positie; }
    int uurhoekId() const { return m_gegevens.UurhoekId; }
    QString titel() const { return m_gegevens.Titel; }
    QString vraag() const { return m_gegevens.Vraag.value_or(QString()); }
    // An absent question reads as empty text, so absent, empty and blank all give false.
    bool heeftVraag() const { return !vraag().trimmed().isEmpty(); }
    bool heeftVolgende() const { return m_gegevens.HeeftVolgende; }
    KandidatenModel* kandidaten() const { return m_kandidaten; }

    // The enum form is for C++ callers; soort gives the same value as an int for the page.
    VragenstellerSoort Soort() const { return m_soort; }
    void ZetSoort(VragenstellerSoort soort);
    int soort() const { return static_cast<int>(m_soort); }
    bool isBestaande() const { return m_soort == VragenstellerSoort::Bestaande; }
    bool isNieuwe() const { return m_soort == VragenstellerSoort::Nieuwe; }
    bool isOverslaan() const { return m_soort == VragenstellerSoort::Overslaan; }
    // Radio choices: only a choice made (true) acts.
    void setIsBestaande(bool aan);
    void setIsNieuwe(bool aan);
    void setIsOverslaan(bool aan);

    const KandidaatPtr& GekozenKandidaat() const { return m_gekozen; }
    // Takes any candidate, also one outside the row's list: a proposal is set here before the step
    // puts it in that list. An empty pointer clears the choice.
    void ZetGekozenKandidaat(KandidaatPtr kandidaat);
    QObject* gekozenKandidaat() const { return m_gekozen.get(); }
    // From the view: a candidate of this row's list, or none.
    void setGekozenKandidaat(QObject* kandidaat);

    QString nieuweNaam() const { return m_nieuweNaam; }
    void setNieuweNaam(const QString& naam);
    bool voorAlleVolgende() const { return m_voorAlleVolgende; }
    void setVoorAlleVolgende(bool aan);
    bool isOvergenomen() const { return m_isOvergenomen; }
    // A row that takes its choice from an earlier one is not editable, so this setter also
    // announces isBewerkbaar, its inverse.
    void ZetIsOvergenomen(bool overgenomen);
    bool isBewerkbaar() const { return !m_isOvergenomen; }
    bool isBruikbaar() const;

    // An empty result means that the row gives no choice for its chart.
    std::optional<Kern::VragenstellerKeuze> NaarKeuze() const;

Q_SIGNALS:
    void soortChanged();
    void isBestaandeChanged();
    void isNieuweChanged();
    void isOverslaanChanged();
    void gekozenKandidaatChanged();
    void nieuweNaamChanged();
    void voorAlleVolgendeChanged();
    void isOvergenomenChanged();
    void isBewerkbaarChanged();
    void isBruikbaarChanged();

private:
    Gegevens m_gegevens;
    // A child of this row and deleted with it. The step fills it, and until then a candidate
    // written by the page is not found.
    KandidatenModel* m_kandidaten;
    // With the empty name below, a fresh row is incomplete until a name, a candidate or another
    // kind is set.
    VragenstellerSoort m_soort = VragenstellerSoort::Nieuwe;
    // Shares ownership, so the chosen person stays alive when a later search no longer returns it.
    KandidaatPtr m_gekozen;
    // Survives a change of kind, so going to another kind and back shows the typed name again.
    QString m_nieuweNaam;
    bool m_voorAlleVolgende = false;
    bool m_isOvergenomen = false;
};

// Whether a choice of that kind, person and name is complete.
bool IsBruikbareKeuze(VragenstellerSoort soort, const KandidaatPtr& kandidaat, const QString& naam);

} // namespace Wizard
