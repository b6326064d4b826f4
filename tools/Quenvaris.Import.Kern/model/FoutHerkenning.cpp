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

// A failure of no known kind: its own message is a technical detail (shown as
// it stands, as before) unless it is the core's Dutch sentence.
FoutUitleg Onverwacht(const std::exception_ptr& fout, const QString& bericht)
{
    QString detail;
    try {
        if (fout)
            std::rethrow_exception(fout);
    } catch (const Fout&) {
    } catch (const std::exception& f) {
        detail = QString::fromUtf8(f.what());
    } catch (...) {
    }
    return FoutUitleg{FoutReden::Onverwacht, detail, bericht};
}

} // namespace

std::optional<FoutUitleg> HerkenFout(const std::exception& fout)
{
    if (const auto* bron = dynamic_cast<const BronLeesFoutException*>(&fout)) {
        if (bron->Uitleg())
            return bron->Uitleg();
        std::optional<FoutUitleg> binnen = HerkenFout(bron->Binnen());
        // A general failure's own sentence says what was being read.
        if (binnen && bron->Soort() == BronLeesFoutException::Algemeen)
            binnen->Bericht = bron->Bericht();
        if (!binnen && bron->Soort() == BronLeesFoutException::Onverwacht)
            return Onverwacht(bron->Binnen(), bron->Detail().value_or(bron->Bericht()));
        return binnen;
    }
    if (const auto* sqlite = dynamic_cast<const SqliteFout*>(&fout))
        return FoutUitleg{SqliteReden(sqlite->Code()), sqlite->SqliteBericht(), sqlite->Bericht()};
    // The system's own message is kept beside the path where the file is known.
    if (const auto* bestand = dynamic_cast<const BestandsFout*>(&fout); bestand && !bestand->Pad().isEmpty()) {
        const QString detail = bestand->SysteemBericht().isEmpty()
            ? bestand->Pad()
            : bestand->Pad() + QStringLiteral(": ") + bestand->SysteemBericht();
        const bool toegang = dynamic_cast<const ToegangGeweigerdFout*>(&fout) != nullptr;
        return FoutUitleg{toegang ? FoutReden::GeenLeestoegang : FoutReden::BestandLeesFout, detail,
                          bestand->Bericht()};
    }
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
