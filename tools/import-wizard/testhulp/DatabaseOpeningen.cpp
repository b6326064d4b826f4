#include "testhulp/DatabaseOpeningen.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace Wizard::Test {

namespace {

// The replaced file system stays known: a connection opened through this one
// may open its journal after the count has ended.
sqlite3_vfs* onder = nullptr;
sqlite3_vfs teller;
std::atomic<bool> actief = false;
std::atomic<int> aantal = 0;
std::mutex padSlot;
QString gezocht;

QString Canoniek(const QString& pad)
{
    const QFileInfo info(pad);
    const QString echt = info.canonicalFilePath();
    return echt.isEmpty() ? info.absoluteFilePath() : echt;
}

int Open(sqlite3_vfs*, sqlite3_filename naam, sqlite3_file* bestand, int vlaggen, int* uit)
{
    if (actief && (vlaggen & SQLITE_OPEN_MAIN_DB) != 0 && naam != nullptr) {
        const QString pad = Canoniek(QString::fromUtf8(naam));
        std::lock_guard slot(padSlot);
        if (pad == gezocht)
            ++aantal;
    }
    return onder->xOpen(onder, naam, bestand, vlaggen, uit);
}

} // namespace

DatabaseOpeningen::DatabaseOpeningen(const QString& pad)
{
    if (actief.exchange(true))
        throw std::logic_error("one count of openings at a time");
    if (onder == nullptr) {
        onder = sqlite3_vfs_find(nullptr);
        if (onder == nullptr) {
            actief = false;
            throw std::runtime_error("SQLite has no file system");
        }
        // Every other call goes to the replaced file system's own functions,
        // with its own data: only the opening is looked at. Made once, since
        // connections opened through it may still use it.
        teller = *onder;
        teller.zName = "quenvaris-tellend";
        teller.pNext = nullptr;
        teller.xOpen = Open;
    }
    {
        std::lock_guard slot(padSlot);
        gezocht = Canoniek(pad);
    }
    aantal = 0;
    sqlite3_vfs_register(&teller, 1);
}

DatabaseOpeningen::~DatabaseOpeningen()
{
    sqlite3_vfs_register(onder, 1);
    sqlite3_vfs_unregister(&teller);
    actief = false;
}

int DatabaseOpeningen::Aantal() const
{
    return aantal.load();
}

} // namespace Wizard::Test
