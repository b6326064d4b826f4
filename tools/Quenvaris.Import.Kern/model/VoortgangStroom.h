#pragma once

#include "basis/Stroom.h"
#include "model/LeesVoortgangMelder.h"

#include <memory>

namespace Kern {

// A read-only stream over another that counts the bytes read through it and
// hands the count to a progress reporter after every read.
class VoortgangStroom final : public Stroom {
public:
    // With `openLaten` set, closing this stream leaves the inner one open (it has
    // an owner of its own). The reporter must outlive the stream.
    VoortgangStroom(std::shared_ptr<Stroom> binnen, LeesVoortgangMelder& melder, bool openLaten);
    ~VoortgangStroom() override;

    bool KanLezen() const override { return m_binnen->KanLezen(); }
    bool KanZoeken() const override { return m_binnen->KanZoeken(); }
    bool KanSchrijven() const override { return false; }

    qint64 Lees(char* doel, qint64 aantal) override;
    using Stroom::Lees;
    void Schrijf(const char* bron, qint64 aantal) override;
    void Spoel() override {}

    qint64 Lengte() const override { return m_binnen->Lengte(); }
    qint64 Positie() const override { return m_binnen->Positie(); }
    void ZetPositie(qint64 positie) override { m_binnen->ZetPositie(positie); }
    qint64 Zoek(qint64 verschuiving, ZoekOorsprong oorsprong) override
    {
        return m_binnen->Zoek(verschuiving, oorsprong);
    }

    void Sluit() override;

    qint64 GelezenBytes() const noexcept { return m_gelezen; }

private:
    std::shared_ptr<Stroom> m_binnen;
    LeesVoortgangMelder& m_melder;
    qint64 m_gelezen = 0;
    bool m_openLaten;
    bool m_gesloten = false;
};

} // namespace Kern
