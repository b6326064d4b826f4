#pragma once

#include "Teksten/IExchangeTeksten.h"

#include "basis/DatumTijd.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <exception>
#include <memory>

class QObject;
class QQmlEngine;
class QQuickWindow;
class QWindow;

// What the two unlock dialogs share: their windows, made from the program's
// resources and shown modal over the main window, and how they word a lock-out
// and a check that failed.
namespace Quenvaris::Exchange::DialoogHulp {

// The window of the QML file at `adres`, with `dialoog` as its required
// property "dialoog". Fails when the file does not make a window.
std::unique_ptr<QQuickWindow> MaakVenster(QQmlEngine& engine, const QUrl& adres, QObject* dialoog);

// Shows the window modal over `eigenaar` (when there is one), centred on it.
void ToonOver(QQuickWindow& venster, QWindow* eigenaar);

// A UTC time of the database as the user's local time.
QDateTime LokaleTijd(const Kern::DatumTijd& utc);

// What the dialog says when the check itself failed: the database is in use,
// or it cannot be read, with the failure's own message. The failure is traced
// by its type and message, which never hold what the user typed.
QString MislukkingTekst(const Teksten::IExchangeTeksten& teksten, const std::exception_ptr& fout);

} // namespace Quenvaris::Exchange::DialoogHulp
