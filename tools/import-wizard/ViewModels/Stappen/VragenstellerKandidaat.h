#pragma once

#include "ViewModels/Stappen/VragenstellerVoorstel.h"

#include <QAbstractListModel>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

namespace Wizard {

// One person a querent row can choose: a person of this import or one of the
// target. Shared by the search result and every row that offers it, so it goes
// with its last holder, and then only later (deleteLater), once the lists that
// showed it have been reset.
class VragenstellerKandidaat final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString naam READ naam CONSTANT)
    Q_PROPERTY(bool uitDezeImport READ uitDezeImport CONSTANT)
    Q_PROPERTY(QString weergave READ weergave NOTIFY weergaveChanged)

public:
    explicit VragenstellerKandidaat(KandidaatGegevens gegevens);

    const Kern::VragenstellerKeuze& Keuze() const { return m_gegevens.Keuze; }
    const KandidaatGegevens& Gegevens() const { return m_gegevens; }
    QString naam() const { return m_gegevens.Naam; }
    bool uitDezeImport() const { return m_gegevens.UitDezeImport; }
    QString weergave() const { return m_weergave; }

    // The shown text: a person of this import carries the marker text after its name.
    void Ververs(const QString& uitDezeImportTekst);

    // Rows and candidates belong to the UI thread; this counts the ones made
    // anywhere else, so tests can hold the rule.
    static int AantalBuitenUiDraad();

Q_SIGNALS:
    void weergaveChanged();

private:
    KandidaatGegevens m_gegevens;
    QString m_weergave;
};

using KandidaatPtr = std::shared_ptr<VragenstellerKandidaat>;

// A new candidate, refreshed with the marker text.
KandidaatPtr MaakKandidaat(KandidaatGegevens gegevens, const QString& uitDezeImportTekst);

// Counts an object made off the UI thread.
void TelDraadVanMaken();

// A list of candidates for a view: the search result, or one row's choices.
class KandidatenModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int aantal READ aantal NOTIFY aantalChanged)

public:
    enum Rol { KandidaatRol = Qt::UserRole + 1 };

    explicit KandidatenModel(QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int aantal() const { return static_cast<int>(m_kandidaten.size()); }
    const std::vector<KandidaatPtr>& Kandidaten() const { return m_kandidaten; }
    // The candidate that is this object, if the list holds it.
    KandidaatPtr Zoek(const QObject* kandidaat) const;

    // Replaces the list; the old candidates are let go after the reset.
    void Vervang(std::vector<KandidaatPtr> kandidaten);

Q_SIGNALS:
    void aantalChanged();

private:
    std::vector<KandidaatPtr> m_kandidaten;
};

} // namespace Wizard
