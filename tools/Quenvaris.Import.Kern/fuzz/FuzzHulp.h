#pragma once

// What the fuzz entry points share: a broken rule stops the run with its text,
// a seed taken from the input so that a replay repeats the
// same random choices, a stream that hands out a random number of bytes per
// read, and a temporary folder per input for the entry points that read files.

#include "basis/Stroom.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace Kern::Fuzz {

inline void Eis(bool goed, const char* wat)
{
    if (!goed) {
        std::fprintf(stderr, "Regel geschonden: %s\n", wat);
        std::abort();
    }
}

inline std::uint32_t Zaad(const std::uint8_t* data, std::size_t grootte)
{
    std::uint32_t zaad = 2166136261u;
    for (std::size_t i = 0; i < grootte; ++i)
        zaad = (zaad ^ data[i]) * 16777619u;
    return zaad;
}

class WillekeurigeStroom final : public Stroom {
public:
    WillekeurigeStroom(const QByteArray& inhoud, std::mt19937& toeval, int grootste)
        : m_inhoud(inhoud), m_toeval(toeval), m_grootste(grootste)
    {
    }
    bool KanLezen() const override { return true; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return false; }
    qint64 Lees(char* doel, qint64 aantal) override
    {
        const qint64 stuk = std::uniform_int_distribution<int>(1, m_grootste)(m_toeval);
        const qint64 n = std::min({aantal, stuk, m_inhoud.size() - m_positie});
        std::memcpy(doel, m_inhoud.constData() + m_positie, static_cast<size_t>(n));
        m_positie += n;
        return n;
    }
    using Stroom::Lees;
    void Schrijf(const char*, qint64) override { std::abort(); }
    void Spoel() override {}
    qint64 Lengte() const override { return m_inhoud.size(); }
    qint64 Positie() const override { return m_positie; }
    void ZetPositie(qint64) override { std::abort(); }
    qint64 Zoek(qint64, ZoekOorsprong) override { std::abort(); }
    void Sluit() override {}

private:
    const QByteArray& m_inhoud;
    std::mt19937& m_toeval;
    int m_grootste;
    qint64 m_positie = 0;
};


// The cell of a value parser's fuzz input: after the first byte, which the entry
// point uses for its choices, the bytes as UTF-8, or with the lowest bit of the
// first byte as UTF-16 units, which also gives lone surrogates and characters
// that mutations of UTF-8 seldom reach.
inline QString Cel(const std::uint8_t* data, std::size_t grootte)
{
    if (data[0] & 1)
        return QString(reinterpret_cast<const QChar*>(data + 1), static_cast<qsizetype>((grootte - 1) / 2));
    return QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(grootte - 1));
}

// The temporary folder of one input: the files it is read from and the work
// root under which the readers make their working files. It goes with
// everything in it when the input is done, so no run leaves anything behind.
class InvoerMap {
public:
    InvoerMap() { Eis(m_map.isValid(), "een tijdelijke map voor de invoer"); }

    // Writes the bytes to a file of that name in the folder; gives its path.
    QString Bestand(const QString& naam, const QByteArray& inhoud) const
    {
        const QString pad = m_map.filePath(naam);
        QFile bestand(pad);
        Eis(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate), "het invoerbestand opent");
        Eis(bestand.write(inhoud) == inhoud.size(), "het invoerbestand is geschreven");
        return pad;
    }

    // Where the readers make their working files; it need not exist.
    QString WerkRoot() const { return m_map.filePath(QStringLiteral("werk")); }

    // No work folder and no lock file lies under the work root.
    bool WerkRootLeeg() const
    {
        return QDir(WerkRoot())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
            .isEmpty();
    }

private:
    QTemporaryDir m_map;
};

} // namespace Kern::Fuzz
