#pragma once

#include "model/IImportBron.h"

#include <optional>

namespace Kern {

// The import source for AAF files: one person per "A93" record.
class AafBron final : public IImportBron {
public:
    static constexpr int MeldingDrempel = 1000;
    // The recogniser looks at the starts of lines only; a line longer than this
    // within its first hundred ends the look (a file without line ends, such as
    // minified JSON, is never read whole).
    static constexpr qsizetype HerkenRegelGrens = 16 * 1024;
    // Note lines may be long, but a line beyond this is no AAF any more.
    static constexpr qsizetype GrootsteRegel = 1024 * 1024;

    // Without a work root the working file goes under the default one.
    explicit AafBron(std::optional<QString> werkRoot = std::nullopt);

    QString Sleutel() const override { return QStringLiteral("aaf"); }
    QString Naam() const override { return QStringLiteral("AAF"); }
    std::vector<QString> Extensies() const override { return {QStringLiteral("aaf"), QStringLiteral("txt")}; }
    bool Herkent(const QString& pad) const override;
    std::unique_ptr<IBronInhoud> LeesPaginasAsync(const QString& pad, IVoortgang* voortgang,
                                                  const AnnuleringsToken& token) const override;

    std::unique_ptr<IBronInhoud> Lees(const QString& pad, IVoortgang* voortgang, const AnnuleringsToken& token) const;

private:
    std::optional<QString> m_werkRoot;
};

} // namespace Kern
