#pragma once

#include <stop_token>

namespace Kern {

// A cancellation token: long work checks it inside every row, record and page
// loop. A default token is never cancelled.
class AnnuleringsToken {
public:
    AnnuleringsToken() = default;
    explicit AnnuleringsToken(std::stop_token token)
        : m_token(std::move(token))
    {
    }

    bool IsAangevraagd() const noexcept { return m_token.stop_requested(); }
    bool KanWordenGeannuleerd() const noexcept { return m_token.stop_possible(); }

    // Raises GeannuleerdFout once cancellation was requested.
    void WerpAlsAangevraagd() const;

    // For std::stop_callback, to wake a wait when cancellation is requested.
    const std::stop_token& StopToken() const noexcept { return m_token; }

private:
    std::stop_token m_token;
};

// The owner's side of a cancellation: hands out tokens and requests the stop.
class AnnuleringsBron {
public:
    AnnuleringsToken Token() const { return AnnuleringsToken(m_bron.get_token()); }
    void Annuleer() noexcept { m_bron.request_stop(); }
    bool IsAangevraagd() const noexcept { return m_bron.stop_requested(); }

private:
    std::stop_source m_bron;
};

} // namespace Kern
