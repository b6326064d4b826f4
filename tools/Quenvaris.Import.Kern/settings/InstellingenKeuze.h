#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace Kern {

// A setting of the main program that picks one of two choices, saved either by
// its member name (compared ignoring case) or by its number (0 or 1). Two of
// the settings readers share this.
class InstellingenKeuze {
public:
    InstellingenKeuze() = delete;

    // One choice: the main program's name for it and the exchange key it gives.
    using Keuze = std::pair<QStringView, QString>;

    // The key of the choice in root member `naam` of the settings file at `pad`
    // (the default file when null): the first choice's key when the file or the
    // member is missing; none when the file is unreadable or the value names no
    // choice.
    static std::optional<QString> Lees(const QString& pad, QStringView naam, const Keuze& nul, const Keuze& een);
};

} // namespace Kern
