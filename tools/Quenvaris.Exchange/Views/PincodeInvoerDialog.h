#pragma once

#include "ViewModels/Kit/Taak.h"

#include "database/PincodeControleResultaat.h"
#include "model/BeveiligingsMapRij.h"

#include <QObject>
#include <QTimer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickWindow;
class QWindow;

namespace Quenvaris::Exchange {

class HoofdViewModel;
namespace Teksten {
class IExchangeTeksten;
}

// The dialog that asks for a protected folder's PIN: its window is
// PincodeInvoerDialog.qml, which shows what this object holds and hands it the
// user's actions. The PIN itself stays in the window's text box; it passes
// through here only on its way to the check and is never kept or traced.
//
// It closes itself when the folder is unlocked, when the user chose the forgot
// link, and on Cancel or Escape, which wait for a running check to end. The
// caller reads Ontgrendeld() and VergetenGekozen() once Gesloten() is raised.
class PincodeInvoerDialog final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString titel READ titel CONSTANT)
    Q_PROPERTY(QString instructie READ instructie CONSTANT)
    Q_PROPERTY(QString vergetenTekst READ vergetenTekst CONSTANT)
    Q_PROPERTY(QString annulerenTekst READ annulerenTekst CONSTANT)
    Q_PROPERTY(QString okTekst READ okTekst CONSTANT)
    Q_PROPERTY(bool vergetenZichtbaar READ vergetenZichtbaar NOTIFY toestandChanged)
    Q_PROPERTY(QString foutTekst READ foutTekst NOTIFY toestandChanged)
    Q_PROPERTY(bool foutZichtbaar READ foutZichtbaar NOTIFY toestandChanged)
    Q_PROPERTY(QString vergrendeldTekst READ vergrendeldTekst NOTIFY toestandChanged)
    Q_PROPERTY(bool vergrendeldZichtbaar READ vergrendeldZichtbaar NOTIFY toestandChanged)
    // The PIN box and OK take input.
    Q_PROPERTY(bool invoerIngeschakeld READ invoerIngeschakeld NOTIFY toestandChanged)
    Q_PROPERTY(bool controleLoopt READ controleLoopt NOTIFY toestandChanged)
    // Locked: the box then has no key handler and no focus, until the lock-out ends.
    Q_PROPERTY(bool alVergrendeld READ alVergrendeld NOTIFY toestandChanged)

public:
    using Controle
        = std::function<Wizard::Taak<Kern::PincodeControleResultaat>(qint32 mapId, std::optional<QString> pincode)>;

    // Takes the texts of the model's current language and builds the window
    // from the program's resources; it is shown by Toon.
    PincodeInvoerDialog(QQmlEngine& engine, HoofdViewModel& model, Kern::BeveiligingsMapRij map, bool masterBestaat,
                        QObject* ouder = nullptr);
    ~PincodeInvoerDialog() override;

    // The check; the model's by default, a script in tests.
    Controle Controleer;

    QQuickWindow* Venster() const;
    // Shows the window modal over `eigenaar`, centred on it.
    void Toon(QWindow* eigenaar);

    bool Ontgrendeld() const { return m_ontgrendeld; }
    bool VergetenGekozen() const { return m_vergetenGekozen; }
    // The folder's lock-out time lies after the model's clock's now.
    bool IsAlVergrendeld() const;
    // Shows the lock-out line with the given UTC time, else the folder's, in local time.
    void ToonVergrendeldStatus(std::optional<Kern::DatumTijd> tot = std::nullopt);

    QString titel() const { return m_titel; }
    QString instructie() const { return m_instructie; }
    QString vergetenTekst() const { return m_vergetenTekst; }
    QString annulerenTekst() const { return m_annulerenTekst; }
    QString okTekst() const { return m_okTekst; }
    bool vergetenZichtbaar() const { return m_masterBestaat; }
    QString foutTekst() const { return m_foutTekst; }
    bool foutZichtbaar() const { return !m_foutTekst.isEmpty(); }
    QString vergrendeldTekst() const { return m_vergrendeldTekst; }
    bool vergrendeldZichtbaar() const { return !m_vergrendeldTekst.isEmpty(); }
    bool invoerIngeschakeld() const { return m_invoerIngeschakeld; }
    bool controleLoopt() const { return m_controleLoopt; }
    bool alVergrendeld() const { return m_alVergrendeld; }

    // What the window hands over: Enter in the box or OK with the box's text,
    // Cancel (or Escape), the forgot link, and the window's own close button,
    // which is Cancel too; it answers whether the window may close now.
    Q_INVOKABLE void bevestig(const QString& pincode);
    Q_INVOKABLE void annuleer();
    Q_INVOKABLE void vergeten();
    Q_INVOKABLE bool magSluiten();

Q_SIGNALS:
    void toestandChanged();
    // The box is to be emptied, or to take the keyboard focus.
    void wisInvoer();
    void focusInvoer();
    void Gesloten();

private:
    // A failure of what the window called: its error line says it.
    void ToonFout(const QString& bericht);
    void VerifieerAsync(const QString& pincode);
    void VerwerkUitslag(const Wizard::Taak<Kern::PincodeControleResultaat>& klaar);
    // Watches the model's clock until the lock-out has passed, then takes input again.
    void WachtOpEindeVergrendeling(Kern::DatumTijd tot);
    void PeilVergrendeling();
    void Sluit();

    HoofdViewModel& m_model;
    const Teksten::IExchangeTeksten& m_teksten;
    Kern::BeveiligingsMapRij m_map;
    bool m_masterBestaat;
    QString m_titel;
    QString m_instructie;
    QString m_vergetenTekst;
    QString m_annulerenTekst;
    QString m_okTekst;
    QString m_foutTekst;
    QString m_vergrendeldTekst;
    bool m_alVergrendeld = false;
    bool m_invoerIngeschakeld = true;
    bool m_controleLoopt = false;
    bool m_annuleringGevraagd = false;
    bool m_ontgrendeld = false;
    bool m_vergetenGekozen = false;
    bool m_sluitenToegestaan = false;
    bool m_gesloten = false;
    std::unique_ptr<QQuickWindow> m_venster;
    std::optional<Kern::DatumTijd> m_vergrendeldTot;
    QTimer m_vergrendelingPeiler;
};

} // namespace Quenvaris::Exchange
