#pragma once

#include "basis/Stroom.h"

#include <vector>

namespace Kern {

// A write-only stream that gathers small writes into one buffer (64 KiB unless
// told otherwise) and hands it to the stream below when it is full, so that a
// writer that produces a few bytes at a time costs one write per buffer. Spoel
// hands over what is gathered and flushes the stream below; closing does the
// same and then closes that stream unless it is left open.
class BufferSchrijfStroom final : public Stroom {
public:
    static constexpr qsizetype StandaardGrootte = 65536;

    explicit BufferSchrijfStroom(Stroom& binnen, bool openLaten = true, qsizetype grootte = StandaardGrootte);
    ~BufferSchrijfStroom() override;

    bool KanLezen() const override { return false; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return !m_gesloten; }

    qint64 Lees(char* doel, qint64 aantal) override;
    using Stroom::Lees;
    void Schrijf(const char* bron, qint64 aantal) override;
    void Spoel() override;

    qint64 Lengte() const override;
    // The bytes written so far, handed over or not.
    qint64 Positie() const override { return m_geschreven; }
    void ZetPositie(qint64 positie) override;
    qint64 Zoek(qint64 verschuiving, ZoekOorsprong oorsprong) override;

    void Sluit() override;

private:
    void GeefDoor();
    void ControleerOpen() const;

    Stroom& m_binnen;
    bool m_openLaten;
    bool m_gesloten = false;
    std::vector<char> m_buffer;
    qsizetype m_gevuld = 0;
    qint64 m_geschreven = 0;
};

} // namespace Kern
