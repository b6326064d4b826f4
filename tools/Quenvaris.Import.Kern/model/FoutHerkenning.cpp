#include "model/FoutHerkenning.h"

#include "basis/Sqlite.h"
#include "model/BronLeesFoutException.h"

namespace Kern {

namespace {

FoutReden SqliteReden(int code)
{
    switch (code) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return FoutReden::DatabaseBezet;
    case 11: // SQLITE_CORRUPT
        return FoutReden::DatabaseBeschadigd;
    case 14: // SQLITE_CANTOPEN
        return FoutReden::DatabaseNietTeOpenen;
    case 26: // SQLITE_NOTADB
        return FoutReden::GeenDatabase;
    default:
        return FoutReden::DatabaseFout;
    }
}

} // namespace

std::optional<FoutUitleg> HerkenFout(const std::exception& fout)
{
    if (const auto* bron = dynamic_cast<const BronLeesFoutException*>(&fout)) {
        if (bron->Uitleg())
            return bron->Uitleg();
        if (bron->Detail() && bron->Binnen())
            return HerkenFout(bron->Binnen());
        return std::nullopt;
    }
    if (const auto* sqlite = dynamic_cast<const SqliteFout*>(&fout))
        return FoutUitleg{SqliteReden(sqlite->Code()), sqlite->SqliteBericht(), sqlite->Bericht()};
    return std::nullopt;
}

std::optional<FoutUitleg> HerkenFout(const std::exception_ptr& fout)
{
    if (!fout)
        return std::nullopt;
    try {
        std::rethrow_exception(fout);
    } catch (const std::exception& f) {
        return HerkenFout(f);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace Kern
