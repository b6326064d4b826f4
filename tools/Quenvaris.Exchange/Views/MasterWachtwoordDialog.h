#pragma once

#include "ViewModels/Kit/Taak.h"

#include "database/MasterControleResultaat.h"

#include <QObject>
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

// The dialog that unlocks one folder with the master password, for a user who
// forgot its PIN: its window is MasterWachtwoordDialog.qml. The password stays
// in the window's text box; it passes through here only on its way to the
// check and is never kept or traced.
//
// It closes itself when the folder is unlocked, and at once on Cancel or
// Escape, also while a check runs: that check then ends in the model, which
// still unlocks the folder on success, but the closed dialog reports nothing.
class MasterWachtwoordDialog final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString titel READ titel CONSTANT)
    Q_PROPERTY(QString instructie READ instructie CONSTANT)
    Q_PROPERTY(QString annulerenTekst READ annulerenTekst CONSTANT)
    Q_PROPERTY(QString okTekst READ okTekst CONSTANT)
    Q_PROPERTY(QString foutTekst READ foutTekst NOTIFY toestandChanged)
    Q_PROPERTY(bool foutZichtbaar READ foutZichtbaar NOTIFY toestandChanged)
    Q_PROPERTY(bool okIngeschakeld READ okIngeschakeld NOTIFY toestandChanged)
    Q_PROPERTY(bool controleLoopt READ controleLoopt NOTIFY toestandChanged)

public:
    using Controle = std::function<Wizard::Taak<Kern::MasterControleResultaat>(qint32 mapId,
                                                                              std::optional<QString> wachtwoord)>;

    // Takes the texts of the model's current language and builds the window
    // from the program's resources; it is shown by Toon.
    MasterWachtwoordDialog(QQmlEngine& engine, HoofdViewModel& model, qint32 mapId, const QString& mapNaam,
                           QObject* ouder = nullptr);
    ~MasterWachtwoordDialog() override;

    // The check; the model's by default, a script in tests.
    Controle Controleer;

    QQuickWindow* Venster() const;
    // Shows the window modal over `eigenaar`, centred on it.
    void Toon(QWindow* eigenaar);

    bool Ontgrendeld() const { return m_ontgrendeld; }

    QString titel() const { return m_titel; }
    QString instructie() const { return m_instructie; }
    QString annulerenTekst() const { return m_annulerenTekst; }
    QString okTekst() const { return m_okTekst; }
    QString foutTekst() const { return m_foutTekst; }
    bool foutZichtbaar() const { return !m_foutTekst.isEmpty(); }
    bool okIngeschakeld() const { return !m_controleLoopt; }
    bool controleLoopt() const { return m_controleLoopt; }

    // What the window hands over: Enter in the box or OK with the box's text,
    // and Cancel or Escape.
    Q_INVOKABLE void bevestig(const QString& wachtwoord);
    Q_INVOKABLE void annuleer();

Q_SIGNALS:
    void toestandChanged();
    // The box is to be emptied, or to take the keyboard focus.
    void wisInvoer();
    void focusInvoer();
    void Gesloten();

private:
    // A failure of what the window called: its error line says it.
    void ToonFout(const QString& bericht);
    void VerifieerAsync(const QString& wachtwoord);
    void VerwerkUitslag(const Wizard::Taak<Kern::MasterControleResultaat>& klaar);
    void Sluit();

    HoofdViewModel& m_model;
    const Teksten::IExchangeTeksten& m_teksten;
    qint32 m_mapId;
    QString m_titel;
    QString m_instructie;
    QString m_annulerenTekst;
    QString m_okTekst;
    QString m_foutTekst;
    bool m_controleLoopt = false;
    bool m_ontgrendeld = false;
    bool m_gesloten = false;
    std::unique_ptr<QQuickWindow> m_venster;
};

} // namespace Quenvaris::Exchange
