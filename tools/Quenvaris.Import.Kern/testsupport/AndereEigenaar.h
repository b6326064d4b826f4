#pragma once

#include <QFile>
#include <QString>

#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace Kern::Test {

struct Eigenaar {
    uid_t gebruiker = 0;
    gid_t groep = 0;
};

// An owner and group that this process may give a file and that a file it
// creates would not get: any as root (numbers no account needs to have), else
// the user with another group of the user's. None when the user has no other
// group, so that a test can say it was skipped.
inline std::optional<Eigenaar> AndereEigenaar()
{
    if (::geteuid() == 0)
        return Eigenaar{4242, 4243};
    const int aantal = ::getgroups(0, nullptr);
    std::vector<gid_t> groepen(aantal > 0 ? static_cast<size_t>(aantal) : 0);
    if (aantal > 0 && ::getgroups(aantal, groepen.data()) == aantal) {
        for (const gid_t groep : groepen) {
            if (groep != ::getegid())
                return Eigenaar{::geteuid(), groep};
        }
    }
    return std::nullopt;
}

inline Eigenaar EigenaarVan(const QString& pad)
{
    struct stat info {};
    if (::stat(QFile::encodeName(pad).constData(), &info) != 0)
        return Eigenaar{static_cast<uid_t>(-1), static_cast<gid_t>(-1)};
    return Eigenaar{info.st_uid, info.st_gid};
}

inline bool ZetEigenaar(const QString& pad, const Eigenaar& eigenaar)
{
    return ::chown(QFile::encodeName(pad).constData(), eigenaar.gebruiker, eigenaar.groep) == 0;
}

inline bool operator==(const Eigenaar& a, const Eigenaar& b)
{
    return a.gebruiker == b.gebruiker && a.groep == b.groep;
}

} // namespace Kern::Test
