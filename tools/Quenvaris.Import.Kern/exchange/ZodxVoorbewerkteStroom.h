#pragma once

#include "basis/Stroom.h"

#include <vector>

namespace Kern {

// A read-only, forward-only stream between a ZODX file and the JSON reader. It
// repairs one defect in place: a \u escape of a lone UTF-16 surrogate inside a
// JSON string gets the digits FFFD (U+FFFD) and is counted. It notes another
// without repairing it: bytes that are not valid UTF-8 set OngeldigUtf8 and are
// passed on as they are, for the caller to decide. The rewrite keeps every byte
// where it was, so offsets in this stream are offsets in the file.
class ZodxVoorbewerkteStroom final : public Stroom {
public:
    // `binnen` must outlive this stream; closing this stream closes it only
    // when `openLaten` is false.
    ZodxVoorbewerkteStroom(Stroom& binnen, qsizetype bufferGrootte, bool openLaten);

    bool KanLezen() const override { return true; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return false; }

    qint64 Lees(char* doel, qint64 aantal) override;
    using Stroom::Lees;
    void Schrijf(const char* bron, qint64 aantal) override;
    void Spoel() override {}

    qint64 Lengte() const override;
    qint64 Positie() const override;
    void ZetPositie(qint64 positie) override;
    qint64 Zoek(qint64 verschuiving, ZoekOorsprong oorsprong) override;

    void Sluit() override;

    // Escapes rewritten to \uFFFD so far.
    int Vervangingen() const noexcept { return m_vervangingen; }
    // An invalid UTF-8 sequence was met; stays set.
    bool OngeldigUtf8() const noexcept { return m_ongeldigUtf8; }

private:
    void Vul();
    void Filter();
    // The filter from `p` until it passes `tot`; false when it must wait for
    // the end of the input.
    bool FilterTot(qsizetype& p, qsizetype tot);
    void ControleerUtf8();
    [[noreturn]] static void NietOndersteund();

    Stroom& m_binnen;
    bool m_openLaten;
    bool m_gesloten = false;
    std::vector<char> m_buffer;
    qsizetype m_leesPositie = 0;
    // Bytes before it may go to the caller.
    qsizetype m_vrijgegeven = 0;
    qsizetype m_gevuld = 0;
    qsizetype m_filterPositie = 0;
    qsizetype m_gevalideerd = 0;
    bool m_inTekst = false;
    bool m_einde = false;
    int m_vervangingen = 0;
    bool m_ongeldigUtf8 = false;
};

} // namespace Kern
