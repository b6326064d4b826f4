#include "model/SorteerMap.h"

#include "basis/FoutSoort.h"
#include "basis/Fouten.h"
#include "basis/KorteTypeNaam.h"
#include "basis/Spoor.h"
#include "basis/Sqlite.h"
#include "model/QuenvarisDoel.h"
#include "platform/EigenMap.h"
#include "platform/Pad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Kern {

QString SorteerMap::Map(const QString& root)
{
    return Pad::Combineer(root, QStringLiteral("sorteer"));
}

bool SorteerMap::ZetVoorDitProces(const std::optional<QString>& root)
{
    try {
        const QString werkRoot = root.value_or(QuenvarisDoel::WerkMap());
        const QString map = Map(werkRoot);
        EigenMap::Maak(werkRoot);
        EigenMap::Controleer(werkRoot);
        EigenMap::Maak(map);
        // The one place where a path goes into SQL text: the pragma takes no
        // parameters, so the path is quoted as an SQL string literal.
        QString literal = map;
        // Doubling keeps a quote inside the literal: /w/z'n becomes /w/z''n.
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        Voer(QStringLiteral("PRAGMA temp_store_directory = '") + literal + QLatin1Char('\''));
        return true;
    } catch (const Fout& fout) {
        // Only these kinds lead to a warning and false; another Fout goes on to the caller.
        if (!IsEenVan<SqliteFout, InOutFout, ToegangGeweigerdFout, ArgumentFout, NietOndersteundFout>(fout))
            throw;
        Spoor::Waarschuwing(QStringLiteral("[Werkmap] De map voor de sorteerbestanden kon niet worden ingesteld (")
                            + KorteTypeNaam(fout) + QStringLiteral(")."));
    }
    return false;
}

int SorteerMap::RuimOp(const std::optional<QString>& root)
{
    const QString werkRoot = root.value_or(QuenvarisDoel::WerkMap());
    const QString map = Map(werkRoot);
    // Nothing is deleted unless the root passes IsEigen.
    if (!EigenMap::IsEigen(werkRoot) || !QFileInfo(map).isDir())
        return 0;
    // A listing that fails gives an empty list and so ends the clean-up.
    const QStringList bestanden =
        QDir(map).entryList({QStringLiteral("etilqs_*")}, QDir::Files | QDir::Hidden | QDir::System);
    int verwijderd = 0;
    for (const QString& naam : bestanden) {
        // A file that cannot be removed is left out of the count and the loop goes on.
        if (QFile::remove(Pad::Combineer(map, naam)))
            ++verwijderd;
    }
    return verwijderd;
}

void SorteerMap::Voer(const QString& sql)
{
    // The setting belongs to the SQLite library, not to a connection, so it outlasts this
    // short-lived one.
    SqliteVerbinding verbinding(QStringLiteral(":memory:"));
    verbinding.VoerUit(sql);
}

} // namespace Kern
