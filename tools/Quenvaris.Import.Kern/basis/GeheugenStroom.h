#pragma once

#include "basis/Stroom.h"

#include <QByteArray>

namespace Kern {

// A stream over bytes in memory: readable, seekable and writable. Writing
// overwrites from the position on and extends the bytes where it passes the end.
class GeheugenStroom final : public Stroom {
public:
    explicit GeheugenStroom(QByteArray inhoud = {});

    bool KanLezen() const override { return !m_gesloten; }
    bool KanZoeken() const override { return !m_gesloten; }
    bool KanSchrijven() const override { return !m_gesloten; }

    qint64 Lees(char* doel, qint64 aantal) override;
    using Stroom::Lees;
    void Schrijf(const char* bron, qint64 aantal) override;
    void Spoel() override {}

    qint64 Lengte() const override;
    qint64 Positie() const override;
    void ZetPositie(qint64 positie) override;
    qint64 Zoek(qint64 verschuiving, ZoekOorsprong oorsprong) override;

    void Sluit() override { m_gesloten = true; }

    // All bytes, also after the stream was closed.
    const QByteArray& Inhoud() const noexcept { return m_inhoud; }

private:
    void ControleerOpen() const;

    QByteArray m_inhoud;
    qint64 m_positie = 0;
    bool m_gesloten = false;
};

} // namespace Kern
