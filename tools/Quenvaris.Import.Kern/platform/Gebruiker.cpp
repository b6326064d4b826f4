/*
 * Looks up the effective user's account name with the reentrant getpwuid_r, growing its buffer as
 * needed.
 */
#include "platform/Gebruiker.h"

#include <QFile>

#include <vector>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>

namespace Kern::Gebruiker {

QString AccountNaam()
{
    const uid_t id = ::geteuid();
    const long voorgesteld = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may give -1 for no fixed limit; 1024 is then the first size.
    std::vector<char> buffer(voorgesteld > 0 ? static_cast<std::size_t>(voorgesteld) : 1024);
    for (;;) {
        passwd invoer {};
        passwd* gevonden = nullptr;
        const int fout = ::getpwuid_r(id, &invoer, buffer.data(), buffer.size(), &gevonden);
        // From 1024, ten doublings reach the bound of 1048576; ERANGE at that size falls through
        // to the numeric id.
        if (fout == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // A missing entry is reported as success with a null result, so both are tested.
        if (fout == 0 && gevonden != nullptr && gevonden->pw_name != nullptr && *gevonden->pw_name != '\0')
            return QFile::decodeName(gevonden->pw_name);
        return QString::number(id);
    }
}

} // namespace Kern::Gebruiker
