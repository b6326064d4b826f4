/*
 * Answers each question about a user folder by asking Qt anew, except the temporary folder, which
 * EigenMap provides under the system's own.
 */
#include "platform/BekendeMappen.h"

#include "platform/EigenMap.h"

#include <QDir>
#include <QStandardPaths>

namespace Kern {

namespace {

class SysteemMappen final : public IBekendeMappen {
public:
    QString Profiel() const override { return QStandardPaths::writableLocation(QStandardPaths::HomeLocation); }
    QString Documenten() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    // The generic locations carry no organisation or application name, so callers get the shared
    // root.
    QString RoamingGegevens() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    QString LokaleGegevens() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    }
    QString Tijdelijk() const override { return EigenMap::PriveOnder(QDir::tempPath()); }
};

} // namespace

IBekendeMappen& IBekendeMappen::Standaard()
{
    // Made on the first call; C++ guarantees this happens once, even between threads.
    static SysteemMappen mappen;
    return mappen;
}

} // namespace Kern
