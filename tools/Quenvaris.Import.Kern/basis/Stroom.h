#pragma once

#include <QtGlobal>

#include <span>

namespace Kern {

enum class ZoekOorsprong : qint32 {
    Begin = 0,
    Huidig = 1,
    Einde = 2,
};

// A stream of bytes that the readers and writers of source files work through.
// What a stream cannot do (seek a forward-only stream, write a read-only one)
// raises NietOndersteundFout; a closed stream raises ObjectVerwijderdFout.
class Stroom {
public:
    Stroom() = default;
    Stroom(const Stroom&) = delete;
    Stroom& operator=(const Stroom&) = delete;
    virtual ~Stroom() = default;

    virtual bool KanLezen() const = 0;
    virtual bool KanZoeken() const = 0;
    virtual bool KanSchrijven() const = 0;

    // Reads at most `aantal` bytes into `doel` and returns how many it read; 0 only
    // at the end of the stream or when 0 bytes were asked.
    virtual qint64 Lees(char* doel, qint64 aantal) = 0;
    qint64 Lees(std::span<char> doel) { return Lees(doel.data(), static_cast<qint64>(doel.size())); }

    virtual void Schrijf(const char* bron, qint64 aantal) = 0;
    virtual void Spoel() = 0;

    virtual qint64 Lengte() const = 0;
    virtual qint64 Positie() const = 0;
    virtual void ZetPositie(qint64 positie) = 0;
    // Moves the position and returns the new one.
    virtual qint64 Zoek(qint64 verschuiving, ZoekOorsprong oorsprong) = 0;

    // Releases what the stream holds. Closing twice is harmless.
    virtual void Sluit() = 0;
};

} // namespace Kern
