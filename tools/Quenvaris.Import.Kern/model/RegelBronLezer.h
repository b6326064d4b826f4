#pragma once

#include "basis/Annulering.h"
#include "basis/Reeks.h"
#include "model/BronLeesFoutException.h"
#include "model/IBronInhoud.h"
#include "model/Werkbestand.h"

#include <QString>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>

namespace Kern {

// The common driver of the line-based sources: it checks the file, makes the
// working file, lets the format fill it and hands it over as content. Whatever
// goes wrong, the caller sees BronLeesFoutException (or a failure the format
// raised itself) and no work folder stays behind.
class RegelBronLezer {
public:
    // The format's routine that opens the file and fills the working file.
    using Vul = std::function<void(Werkbestand&)>;

    // foutZin begins the message of an input-output failure ("Kon het
    // AAF-bestand niet lezen"); leegBericht is the message for a file without
    // usable records, leegReden its kind for the language tables. An absent
    // werkRoot means the default work root.
    static std::unique_ptr<IBronInhoud> Lees(const QString& pad, const std::optional<QString>& werkRoot,
                                             int meldingDrempel, const QString& foutZin, const QString& leegBericht,
                                             const Vul& vul, std::optional<FoutReden> leegReden = std::nullopt);

    // The reader's lines without their line ends, one per step, until it is
    // exhausted; cancellation is checked after each line is read and before it is
    // handed out. The reader must outlive every pass. With a maximum, a line of
    // more characters fails with the line-too-long kind before it grows further,
    // so a file without line ends cannot fill memory.
    static Reeks<QString> Regels(QTextStream& lezer, const AnnuleringsToken& token,
                                 std::optional<qsizetype> maximum = std::nullopt);

    // The failure of a line longer than the maximum.
    static BronLeesFoutException RegelTeLang(qsizetype maximum);
};

} // namespace Kern
