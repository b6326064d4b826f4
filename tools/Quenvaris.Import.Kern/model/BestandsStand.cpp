/*
 * Takes a snapshot of a file's length and last write time, and later compares a fresh snapshot
 * with it. Van reads both values and wraps file-system failures in the not-readable kind, while an
 * unusable path leaves it as ArgumentFout. ControleerOngewijzigd calls Van again and reports a
 * failed read or a difference as the changed kind.
 */
#include "model/BestandsStand.h"

#include "basis/Fouten.h"

#include <QFile>

#include <chrono>
#include <filesystem>
#include <system_error>

namespace Kern {

namespace {

    namespace fs = std::filesystem;

    // The failure a file-system error stands for: refused access, or input-output.
    [[noreturn]] void WerpBestandsFout(const std::error_code& fout, const QString& pad)
    {
        const QString systeem = QString::fromLocal8Bit(fout.message());
        QString bericht;
        if (fout == std::errc::no_such_file_or_directory)
            bericht = QStringLiteral("Het bestand '") + pad + QStringLiteral("' bestaat niet.");
        else
            bericht = QStringLiteral("Kon '") + pad + QStringLiteral("' niet lezen: ") + systeem;
        if (fout == std::errc::permission_denied || fout == std::errc::operation_not_permitted)
            throw ToegangGeweigerdFout(bericht, pad, systeem);
        throw InOutFout(bericht, pad, systeem);
    }

    BestandsStand LeesStand(const QString& pad)
    {
        // An embedded null would end the path early in the system call, so another file could be
        // looked up.
        if (pad.isEmpty() || pad.contains(QChar(u'\0')))
            throw ArgumentFout(QStringLiteral("pad"), QStringLiteral("Het pad is leeg of ongeldig."));
        const fs::path bestand(QFile::encodeName(pad).toStdString());
        // The error_code overloads report failures without throwing, so each code can be sorted
        // into one of the two exception types.
        std::error_code fout;
        const auto lengte = fs::file_size(bestand, fout);
        if (fout)
            WerpBestandsFout(fout, pad);
        const auto tijd = fs::last_write_time(bestand, fout);
        if (fout)
            WerpBestandsFout(fout, pad);
        // The file clock may have its own epoch, so the time is converted to system time first.
        // Rounding down to whole ticks also goes to the earlier tick for times before 1970.
        const auto sys = std::chrono::file_clock::to_sys(tijd);
        return BestandsStand{static_cast<qint64>(lengte),
                             DatumTijd::VanSysTijd(std::chrono::floor<DatumTijd::TickDuur>(sys))};
    }

    BronLeesFoutException NietLeesbaar(const Fout& fout)
    {
        // Must be called from inside a catch block: current_exception gives the cause being
        // handled there, and null elsewhere.
        return BronLeesFoutException(BronLeesFoutException::NietLeesbaar,
                                     QStringLiteral("Kon het bestand niet lezen: ") + fout.Bericht(), 0, 0,
                                     fout.Bericht(), std::current_exception());
    }

} // namespace

BestandsStand BestandsStand::Van(const QString& pad)
{
    try {
        return LeesStand(pad);
    } catch (const InOutFout& fout) {
        throw NietLeesbaar(fout);
    } catch (const ToegangGeweigerdFout& fout) {
        throw NietLeesbaar(fout);
    }
}

void BestandsStand::ControleerOngewijzigd(const QString& pad, const QString& formaatWoord) const
{
    BestandsStand nu;
    try {
        nu = Van(pad);
    } catch (const BronLeesFoutException&) {
        throw Gewijzigd(formaatWoord, QStringLiteral("het bestand is verdwenen of niet meer te lezen"),
                        std::current_exception());
    }
    // Length goes first because its message can name both values; a rewrite of equal length is
    // left to the write time below.
    if (nu.Lengte != Lengte)
        throw Gewijzigd(formaatWoord, QStringLiteral("de lengte was ") + QString::number(Lengte)
                                          + QStringLiteral(" bytes en is ") + QString::number(nu.Lengte)
                                          + QStringLiteral(" bytes"));
    // Any difference counts, also a time earlier than the one in the snapshot.
    if (nu.LaatstGewijzigdUtc.Ticks() != LaatstGewijzigdUtc.Ticks())
        throw Gewijzigd(formaatWoord, QStringLiteral("het schrijfmoment van het bestand is veranderd"));
}

BronLeesFoutException BestandsStand::Gewijzigd(const QString& formaatWoord, const QString& detail,
                                               std::exception_ptr binnen)
{
    return BronLeesFoutException(BronLeesFoutException::Gewijzigd,
                                 QStringLiteral("Het ") + formaatWoord
                                     + QStringLiteral("-bestand is veranderd terwijl het gelezen werd: ") + detail,
                                 0, 0, std::nullopt, std::move(binnen));
}

} // namespace Kern
