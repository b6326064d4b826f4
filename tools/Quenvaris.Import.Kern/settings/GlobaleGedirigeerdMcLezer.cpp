/*
 * Hands InstellingenKeuze one setting name and two pairs of setting text and resulting key, and
 * returns its choice unchanged.
 */
#include "settings/GlobaleGedirigeerdMcLezer.h"

#include "settings/InstellingenKeuze.h"

namespace Kern {

std::optional<QString> GlobaleGedirigeerdMcLezer::Lees(const QString& pad)
{
    return InstellingenKeuze::Lees(pad, u"gedirigeerdMc",
                                   {u"MetDirectiemethode", QStringLiteral("method-mc")},
                                   {u"Klassiek", QStringLiteral("ramc-arc")});
}

} // namespace Kern
