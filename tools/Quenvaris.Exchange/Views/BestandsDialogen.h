#pragma once

#include "ViewModels/Kit/Taak.h"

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
};

// The platform's open and save dialogs, modal over the main window. The task
// ends with the chosen item as the dialog gives it (which need not be a local
// file), or with none when the user chose nothing. The window asks them
// through this interface, so its tests can answer in the dialog's place.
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

// The real dialogs: a FileDialog of Qt Quick Dialogs, made by `engine` from the
// program's resources, with `eigenaar` as its parent window.
std::unique_ptr<IBestandsDialogen> MaakBestandsDialogen(QQmlEngine& engine, QWindow& eigenaar);

} // namespace Quenvaris::Exchange
