#pragma once

#include "Teksten/IExchangeTeksten.h"

#include "ViewModels/Kit/Taak.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QWindow;

namespace Quenvaris::Exchange {

// One entry of a dialog's file-type list: a name and its wildcard patterns.
struct BestandsFilter {
    QString naam;
    QStringList patronen;

    bool operator==(const BestandsFilter&) const = default;
};

struct BestandsDialoogOpties {
    enum class Soort { Openen, Opslaan };

    Soort soort = Soort::Openen;
    QString titel;
    std::vector<BestandsFilter> filters;
    // Save dialog only: the proposed name and the extension (without the dot)
    // added to a name typed without one.
    QString voorgesteldeNaam;
    QString standaardExtensie;
    // The folder the dialog opens in; empty: the dialog's own choice.
    QString startMap;
    // The dialog's own words in the window's language (its buttons and the
    // question before an existing file is replaced); none: Qt's own.
    const Teksten::IExchangeTeksten* teksten = nullptr;
    // The window's language's way of writing the dates of the file list;
    // none: the process's default locale, whatever the window's language.
    std::optional<QLocale> cultuur;
};

// The platform's open and save dialogs, modal over the main window. The task
// ends with the chosen item as the dialog gives it (which need not be a local
// file), or with none when the user chose nothing. A save dialog adds the
// default extension to a local name given without one, and asks before it
// gives a file that exists. When it has closed, the keyboard is back on the
// control that had it when the dialog opened (the button that opened it),
// unless something else has taken it meanwhile. The window asks them through
// this interface, so its tests can answer in the dialog's place.
class IBestandsDialogen {
public:
    virtual ~IBestandsDialogen() = default;

    virtual Wizard::Taak<std::optional<QUrl>> Toon(const BestandsDialoogOpties& opties) = 0;
};

// A filter as one entry of a Qt name-filter list: "Name (*.a *.b)". Qt takes
// the name up to the first parenthesis and the patterns from the first to the
// last one, so parentheses in a name become square brackets; an asterisk in a
// name is harmless.
QString AlsNaamFilter(const BestandsFilter& filter);

// The local path of a chosen item; none when the item is not a plain local file.
std::optional<QString> LokaalPad(const QUrl& adres);

// The path a save dialog gives for `pad`: with `.extensie` added when the
// file's name has no extension of its own (a name that ends in a dot or only
// starts with one has none).
QString MetStandaardExtensie(const QString& pad, const QString& extensie);

// The real dialogs: a FileDialog of Qt Quick Dialogs, made by `engine` from the
// program's resources, with `eigenaar` as its parent window.
std::unique_ptr<IBestandsDialogen> MaakBestandsDialogen(QQmlEngine& engine, QWindow& eigenaar);

} // namespace Quenvaris::Exchange
