/*
 * Makes a dialog's window from its QML file, places it over its owner, and words times and
 * failures for it. A window comes from MaakVenster, whose caller then owns it, and goes on to
 * ToonOver to be seen. The functions keep no state between calls.
 */
#include "Views/DialoogHulp.h"

#include "basis/Fouten.h"
#include "basis/KorteTypeNaam.h"
#include "basis/Spoor.h"
#include "basis/Sqlite.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace Quenvaris::Exchange::DialoogHulp {

std::unique_ptr<QQuickWindow> MaakVenster(QQmlEngine& engine, const QUrl& adres, QObject* dialoog)
{
    QQmlComponent onderdeel(&engine, adres);
    std::unique_ptr<QObject> gemaakt(
        onderdeel.createWithInitialProperties({{QStringLiteral("dialoog"), QVariant::fromValue(dialoog)}}));
    auto* venster = qobject_cast<QQuickWindow*>(gemaakt.get());
    if (venster == nullptr)
        throw Kern::OngeldigeBewerkingFout(QStringLiteral("The dialog's window could not be made: ")
                                           + onderdeel.errorString());
    // The object belongs to `gemaakt` until the cast has succeeded, so the throw above still
    // deletes an object of another type.
    gemaakt.release();
    // The controls start from the palette the style read when the program
    // started and follow only later changes: a dialog opened after the system
    // switched between light and dark takes the current palette here.
    QEvent paletWissel(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(venster, &paletWissel);
    return std::unique_ptr<QQuickWindow>(venster);
}

void ToonOver(QQuickWindow& venster, QWindow* eigenaar)
{
    if (eigenaar) {
        venster.setTransientParent(eigenaar);
        // An owner at x 100 that is 860 wide puts a dialog 400 wide at 100 + 230 = 330.
        venster.setPosition(eigenaar->x() + (eigenaar->width() - venster.width()) / 2,
                            eigenaar->y() + (eigenaar->height() - venster.height()) / 2);
    }
    venster.show();
    venster.requestActivate();
}

QDateTime LokaleTijd(const Kern::DatumTijd& utc)
{
    // The UTC mark is what makes toLocalTime convert: without it the fields would count as local
    // time already.
    const QDateTime tijd(QDate(utc.Jaar(), utc.Maand(), utc.Dag()),
                         QTime(utc.Uur(), utc.Minuut(), utc.Seconde(), utc.Milliseconde()), Qt::UTC);
    return tijd.toLocalTime();
}

QString MislukkingTekst(const Teksten::IExchangeTeksten& teksten, const std::exception_ptr& fout)
{
    // Rethrowing lets the catch clauses choose by type, the first match winning, so the database's
    // own failure stands first. `fout` must hold an exception.
    try {
        std::rethrow_exception(fout);
    } catch (const Kern::SqliteFout& sqlite) {
        Kern::Spoor::Fout(QStringLiteral("[Toegang] ") + Kern::FoutTekst(sqlite));
        if (sqlite.IsBezet())
            return teksten.DatabaseBezet();
        return teksten.OnleesbareDatabase(sqlite.Bericht());
    } catch (const Kern::Fout& eigen) {
        Kern::Spoor::Fout(QStringLiteral("[Toegang] ") + Kern::FoutTekst(eigen));
        return teksten.OnleesbareDatabase(eigen.Bericht());
    } catch (const std::exception& ander) {
        Kern::Spoor::Fout(QStringLiteral("[Toegang] ") + Kern::FoutTekst(ander));
        return teksten.OnleesbareDatabase(QString::fromUtf8(ander.what()));
    } catch (...) {
        Kern::Spoor::Fout(QStringLiteral("[Toegang] unknown failure"));
        return teksten.OnleesbareDatabase(QString());
    }
}

} // namespace Quenvaris::Exchange::DialoogHulp
