#include "platform/OsTaal.h"

#include <QLocale>

namespace Kern {

QString OsTaal::TaalCode()
{
    return TaalCodeVan(GebruikersLocaleNaam());
}

QString OsTaal::TaalCodeVan(const QString& localeNaam)
{
    qsizetype eind = localeNaam.size();
    for (qsizetype i = 1; i < localeNaam.size(); ++i) {
        const QChar teken = localeNaam.at(i);
        if (teken == u'_' || teken == u'-' || teken == u'.' || teken == u'@') {
            eind = i;
            break;
        }
    }
    // Locale names are ASCII; lower-casing with the C locale keeps every user's
    // own casing rules out of the comparison.
    return QLocale::c().toLower(localeNaam.left(eind));
}

QString OsTaal::GebruikersLocaleNaam()
{
    return QLocale::system().name();
}

} // namespace Kern
