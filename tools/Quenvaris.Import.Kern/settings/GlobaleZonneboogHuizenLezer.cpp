/*
 * Passes one setting's name and its two choices to the shared reader; their order matters, as the
 * first is number 0 and the default.
 */
#include "settings/GlobaleZonneboogHuizenLezer.h"

#include "settings/InstellingenKeuze.h"

namespace Kern {

std::optional<QString> GlobaleZonneboogHuizenLezer::Lees(const QString& pad)
{
    return InstellingenKeuze::Lees(pad, u"ZonneboogHuizen",
                                   {u"Verschuiven", QStringLiteral("arc-shifted")},
                                   {u"VanuitMc", QStringLiteral("from-directed-mc")});
}

} // namespace Kern
