#pragma once

#include <QString>
#include <QTemporaryDir>

namespace Kern::Test {

// A work root inside a fresh temporary folder; the root itself does not exist
// until the code under test creates it.
class WerkRoot {
public:
    WerkRoot();

    const QString& Pad() const noexcept { return m_root; }
    QString In(const QString& naam) const;

    // Creates a folder (with a file inside) or an empty file directly under the root.
    QString MaakMap(const QString& naam) const;
    QString MaakBestand(const QString& naam) const;

    bool Bestaat(const QString& naam) const;

private:
    QTemporaryDir m_map;
    QString m_root;
};

} // namespace Kern::Test
