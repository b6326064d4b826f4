#pragma once

#include "basis/Annulering.h"
#include "basis/Fouten.h"
#include "basis/Stroom.h"
#include "model/IExportFormaat.h"
#include "texts/Melding.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kern {

class IBronInhoud;

// Writes a file so that it is either complete or not there: the bytes go to a
// new temporary file beside the target, which is flushed to the disk and only
// then put in the target's place. A failed or cancelled write leaves an existing
// target as it was and removes its temporary file. Exports and saved import
// reports both go through here.
class ExportBestandsSchrijver {
public:
    ExportBestandsSchrijver() = delete;

    // Temporary files are named "quenvaris-export-" + 8 lowercase hexadecimal
    // digits + ".tmp". Files of that form in the target's folder that are a day
    // old and that nobody holds open are left-overs of a crash and are removed.
    static inline const QString TijdelijkVoorvoegsel = QStringLiteral("quenvaris-export-");
    static inline const QString TijdelijkAchtervoegsel = QStringLiteral(".tmp");

    // Writes `inhoud` in `formaat` to `pad` and gives the format's notices. A
    // missing formaat raises ArgumentNullFout naming "formaat"; the rest as
    // SchrijfAtomair.
    static std::vector<Melding> Schrijf(IExportFormaat* formaat, IBronInhoud* inhoud, const QString& pad,
                                        const AnnuleringsToken& ct);
    // The same, with the format's notices handed to `ontvanger` as they arise
    // (IExportFormaat::SchrijfNaarOntvanger), so that none waits in memory for
    // the end of the write.
    static void Schrijf(IExportFormaat* formaat, IBronInhoud* inhoud, const QString& pad,
                        const MeldingOntvanger& ontvanger, const AnnuleringsToken& ct);

    // Runs `schrijf` over the output stream of a temporary file and puts that file
    // in the place of `pad` (after following links: a link stays a link); gives
    // what `schrijf` gives. `schrijf` must leave the stream open. A null `pad`
    // raises ArgumentNullFout, an empty or blank one ArgumentFout, both naming
    // "pad"; a missing `schrijf` raises ArgumentNullFout naming "schrijf".
    // Cancellation requested before the file is put in place raises
    // GeannuleerdFout; every other failure reaches the caller as it was raised.
    template <class F>
    static std::invoke_result_t<F&, Stroom&> SchrijfAtomair(const QString& pad, F&& schrijf,
                                                            const AnnuleringsToken& ct);

private:
    static void SchrijfAtomairKern(const QString& pad, const std::function<void(Stroom&)>& schrijf,
                                   const AnnuleringsToken& ct);
    static void RuimOudeBestandenOp(const QString& map);
    static bool IsTijdelijkeNaam(QStringView naam);
};

template <class F>
std::invoke_result_t<F&, Stroom&> ExportBestandsSchrijver::SchrijfAtomair(const QString& pad, F&& schrijf,
                                                                          const AnnuleringsToken& ct)
{
    using Resultaat = std::invoke_result_t<F&, Stroom&>;
    // Empty when `schrijf` is an empty std::function or a null function pointer.
    const std::function<Resultaat(Stroom&)> stap(std::forward<F>(schrijf));
    if (pad.isNull())
        throw ArgumentNullFout(QStringLiteral("pad"));
    if (!stap)
        throw ArgumentNullFout(QStringLiteral("schrijf"));
    if constexpr (std::is_void_v<Resultaat>) {
        SchrijfAtomairKern(pad, stap, ct);
    } else {
        std::optional<Resultaat> resultaat;
        SchrijfAtomairKern(pad, [&](Stroom& stroom) { resultaat.emplace(stap(stroom)); }, ct);
        return std::move(*resultaat);
    }
}

} // namespace Kern
