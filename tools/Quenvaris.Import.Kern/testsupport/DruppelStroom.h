#pragma once

#include "basis/Fouten.h"
#include "basis/Stroom.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <utility>

namespace Kern {

// A read-only, forward-only stream over bytes in memory that hands out at most
// a few bytes per read, as a pipe or a slow disk may; it counts what it handed
// out and whether it was closed.
class DruppelStroom final : public Stroom {
public:
    DruppelStroom(QByteArray inhoud, qint64 perKeer) : m_inhoud(std::move(inhoud)), m_perKeer(perKeer) {}

    bool KanLezen() const override { return true; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return false; }
    qint64 Lees(char* doel, qint64 aantal) override
    {
        const qint64 n = std::min({aantal, m_perKeer, m_inhoud.size() - m_positie});
        std::memcpy(doel, m_inhoud.constData() + m_positie, static_cast<size_t>(n));
        m_positie += n;
        return n;
    }
    using Stroom::Lees;
    void Schrijf(const char*, qint64) override { throw NietOndersteundFout(QStringLiteral("Alleen lezen.")); }
    void Spoel() override {}
    qint64 Lengte() const override { throw NietOndersteundFout(QStringLiteral("Geen lengte.")); }
    qint64 Positie() const override { return m_positie; }
    void ZetPositie(qint64) override { throw NietOndersteundFout(QStringLiteral("Niet zoeken.")); }
    qint64 Zoek(qint64, ZoekOorsprong) override { throw NietOndersteundFout(QStringLiteral("Niet zoeken.")); }
    void Sluit() override { m_gesloten = true; }

    qint64 Gelezen() const noexcept { return m_positie; }
    bool Gesloten() const noexcept { return m_gesloten; }

private:
    QByteArray m_inhoud;
    qint64 m_perKeer;
    qint64 m_positie = 0;
    bool m_gesloten = false;
};

} // namespace Kern
