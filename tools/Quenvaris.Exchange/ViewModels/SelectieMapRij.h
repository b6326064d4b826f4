/*
 * Row object that QML binds to for one folder. Id, name, parent and stored count are fixed at
 * construction; tick, lock, unfolding and access change through setters that emit. Values derived
 * from these are computed when read and borrow the signal of the flag they depend on. The two list
 * models come into being with the row, but nothing in the class fills them: its owner does that in
 * response to the row's state.
 */
#pragma once

#include "ViewModels/GeleendeRijenModel.h"
#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Kit/RijenModel.h"

#include <QObject>
#include <QString>

#include <optional>

namespace Quenvaris::Exchange {

// A forward declaration is enough, as the header only names pointers to it.
class SelectiePersoonRij;

// A folder in the export's selection tree. Its person rows are loaded while it
// is open; a top-level folder shows its subfolders' rows only while it is
// accessible.
class SelectieMapRij final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString naam READ naam CONSTANT)
    Q_PROPERTY(bool isGeselecteerd READ isGeselecteerd WRITE setIsGeselecteerd NOTIFY isGeselecteerdChanged)
    Q_PROPERTY(bool isVergrendeld READ isVergrendeld NOTIFY isVergrendeldChanged)
    Q_PROPERTY(bool isUitgeklapt READ isUitgeklapt WRITE setIsUitgeklapt NOTIFY isUitgeklaptChanged)
    Q_PROPERTY(QString uitklapTeken READ uitklapTeken NOTIFY isUitgeklaptChanged)
    Q_PROPERTY(bool isToegankelijk READ isToegankelijk NOTIFY isToegankelijkChanged)
    Q_PROPERTY(int aantalPersonen READ aantalPersonen NOTIFY isToegankelijkChanged)
    Q_PROPERTY(bool heeftPersonen READ heeftPersonen NOTIFY isToegankelijkChanged)
    Q_PROPERTY(QString aantalTekst READ aantalTekst NOTIFY isToegankelijkChanged)
    Q_PROPERTY(Quenvaris::Exchange::GeleendeRijenModel* submappen READ submappen CONSTANT)
    Q_PROPERTY(Wizard::RijenModel* personen READ personen CONSTANT)
    Q_PROPERTY(QString vergrendeldLabel READ vergrendeldLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString ontgrendelenKnopTekst READ ontgrendelenKnopTekst NOTIFY labelsChanged)
    Q_PROPERTY(QString personenTonenLabel READ personenTonenLabel NOTIFY labelsChanged)

public:
    SelectieMapRij(qint32 id, QString naam, std::optional<qint32> ouderId, qint32 aantalPersonen,
                   QObject* ouder = nullptr);

    qint32 Id() const { return m_id; }
    // Where a failure of a write from QML shows; set by the owner.
    Wizard::FoutWeergave Toon;
    // Empty when the row was made without a parent folder.
    const std::optional<qint32>& OuderId() const { return m_ouderId; }

    int id() const { return m_id; }
    QString naam() const { return m_naam; }
    bool isGeselecteerd() const { return m_isGeselecteerd; }
    void setIsGeselecteerd(bool waarde);
    // Ticked through its parent folder: not changeable.
    bool isVergrendeld() const { return m_isVergrendeld; }
    // The property has no WRITE, so QML can read the lock but only C++ can set it.
    void ZetIsVergrendeld(bool waarde);
    bool isUitgeklapt() const { return m_isUitgeklapt; }
    void setIsUitgeklapt(bool waarde);
    // Depends on m_isUitgeklapt alone, which is why its property is notified by
    // isUitgeklaptChanged.
    QString uitklapTeken() const;
    // The export may read the folder.
    bool isToegankelijk() const { return m_isToegankelijk; }
    // Its signal also refreshes the count, heeftPersonen and aantalTekst. With a stored count of
    // 5, blocking the row turns these from 5, true and "(5)" into 0, false and "(0)".
    void ZetIsToegankelijk(bool waarde);
    // A folder the export may not read counts no persons.
    int aantalPersonen() const { return m_isToegankelijk ? m_aantalPersonen : 0; }
    bool heeftPersonen() const { return aantalPersonen() > 0; }
    QString aantalTekst() const;

    // The pointer stays the same for the row's whole life, so the property is CONSTANT; changes in
    // content must come from the model's own signals.
    GeleendeRijenModel* submappen() const { return m_submappen; }
    Wizard::RijenModel* personen() const { return m_personen; }
    // Returns a new vector of the same row pointers; changing the vector leaves the model alone.
    std::vector<SelectiePersoonRij*> PersoonRijen() const;

    QString vergrendeldLabel() const { return m_vergrendeldLabel; }
    QString ontgrendelenKnopTekst() const { return m_ontgrendelenKnopTekst; }
    QString personenTonenLabel() const { return m_personenTonenLabel; }
    void ZetLabels(const QString& vergrendeld, const QString& ontgrendelen, const QString& personenTonen);

Q_SIGNALS:
    void isGeselecteerdChanged();
    void isVergrendeldChanged();
    void isUitgeklaptChanged();
    void isToegankelijkChanged();
    void labelsChanged();

private:
    qint32 m_id;
    QString m_naam;
    std::optional<qint32> m_ouderId;
    // Kept unchanged while the folder is blocked, so the count is back as soon as access is.
    qint32 m_aantalPersonen;
    bool m_isGeselecteerd = false;
    bool m_isVergrendeld = false;
    bool m_isUitgeklapt = false;
    // A new row counts as accessible until told otherwise: a protected folder needs
    // ZetIsToegankelijk(false), and a first call with true emits nothing.
    bool m_isToegankelijk = true;
    GeleendeRijenModel* m_submappen;
    Wizard::RijenModel* m_personen;
    QString m_vergrendeldLabel;
    QString m_ontgrendelenKnopTekst;
    QString m_personenTonenLabel;
};

} // namespace Quenvaris::Exchange
