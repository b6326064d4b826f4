#pragma once

#include <QString>

namespace Kern {

// The language the user's session asks for, as a lower-case two-letter code
// such as "nl". The platform's own call stays behind GebruikersLocaleNaam, so a
// Windows build can read the user default locale name there instead.
class OsTaal {
public:
    // The language code of the current user's locale; empty when there is none.
    static QString TaalCode();

    // The language part of a locale name: the name up to the first "_", "-", "."
    // or "@" that is not its first character, lower-cased ("nl_BE.UTF-8" gives
    // "nl", "fr-CA" gives "fr", "C" gives "c"). An empty name gives "".
    static QString TaalCodeVan(const QString& localeNaam);

    // The user's locale name as the platform gives it. On Unix this follows
    // LC_ALL, LC_MESSAGES and LANG, as the session set them when the process
    // started; when that names a real locale (not C or POSIX), the first entry of
    // the desktop's language list LANGUAGE wins if it names another language
    // (LANG=nl_NL.UTF-8 with LANGUAGE=fr:nl gives French).
    static QString GebruikersLocaleNaam();
};

} // namespace Kern
