#pragma once

#include "model/IImportBron.h"

#include <optional>

namespace Kern {

// The import source for Quick*Chart files: one person per non-blank line of
// fixed-width columns.
class QuickchartBron final : public IImportBron {
public:
    static constexpr int MeldingDrempel = 1000;
    // A record line is 100 or 101 characters, and the first may have the three
    // bytes of a UTF-8 byte-order mark before it; one character more already
    // tells that a line is none, so the recogniser never reads further into a line.
    static constexpr qsizetype HerkenRegelGrens = 3 + 102;

    // Without a work root the working file goes under the default one.
    explicit QuickchartBron(std::optional<QString> werkRoot = std::nullopt);

    QString Sleutel() const override { return QStringLiteral("quickchart"); }
    QString Naam() const override { return QStringLiteral("Quick*Chart"); }
    std::vector<QString> Extensies() const override { return {QStringLiteral("qck")}; }
    bool Herkent(const QString& pad) const override;
    std::unique_ptr<IBronInhoud> LeesPaginasAsync(const QString& pad, IVoortgang* voortgang,
                                                  const AnnuleringsToken& token) const override;

    std::unique_ptr<IBronInhoud> Lees(const QString& pad, IVoortgang* voortgang, const AnnuleringsToken& token) const;

private:
    std::optional<QString> m_werkRoot;
};

} // namespace Kern
