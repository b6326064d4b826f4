#pragma once

#include "basis/Fouten.h"
#include "basis/Klok.h"
#include "basis/Stroom.h"
#include "exchange/ZodxDocument.h"
#include "exchange/ZodxKop.h"
#include "model/BronGrenzen.h"
#include "model/BronLeesFoutException.h"
#include "model/IImportBron.h"
#include "model/TijdzoneBepaler.h"
#include "settings/KnoopInstelling.h"
#include "texts/Melding.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Kern {

class JsonWaarde;
class Werkbestand;

// The import source for ZODX files. It recognises a file by its content; the
// read itself runs in passes over the file (header scan, big numbers, storing)
// with a change control between them. A read either fails as a whole and
// leaves no working file behind, or gives a content whose problems are notices.
class UitwisselLezer final : public IImportBron {
public:
    // The main program's global defaults, each read when a read starts. An
    // empty reader gives none.
    using TekstInstelling = std::function<std::optional<QString>()>;
    using KnoopLezer = std::function<std::optional<KnoopInstelling>()>;

    // What the last finished read stored: its pages and how many records it
    // parsed into editable objects.
    struct Statistiek {
        int MappenPaginas = 0;
        int SubjectPaginas = 0;
        qint64 GeparseerdeRecords = 0;

        bool operator==(const Statistiek&) const = default;
    };

    // The header check's result: the format and version, and the notices
    // about the root's members.
    struct KopOordeel {
        ZodxDocument Document;
        std::vector<Melding> Meldingen;
    };

    static constexpr qint64 GrootsteRecord = BronGrenzen::GrootsteRecord;
    static constexpr int MappenPerPagina = 1000;
    static constexpr int SubjectsPerPagina = 1000;
    static constexpr qint64 BytesPerSubjectPagina = 8'388'608;
    static constexpr qint64 BlokGrootte = 1'048'576;
    static constexpr int MeldingDrempel = 1000;
    // Recognition needs only names and short values: a token larger than this
    // cannot decide anything, and taking it whole would cost its size in memory.
    static constexpr qint64 HerkenTokenGrens = 1'048'576;

    static constexpr qsizetype LeesBuffer = 65'536;

    // Without a time-zone resolver a new one is made; without a clock the
    // system clock counts; without a work root the working file goes under
    // the default one.
    explicit UitwisselLezer(std::shared_ptr<const TijdzoneBepaler> tijdzones = nullptr,
                            TekstInstelling compositeHuizen = {}, TekstInstelling huisSysteem = {},
                            KnoopLezer maanknoop = {}, TekstInstelling zonneboogHuizen = {},
                            TekstInstelling gedirigeerdMc = {}, Klok klok = {},
                            std::optional<QString> werkRoot = std::nullopt);

    QString Sleutel() const override { return QStringLiteral("zodx"); }
    QString Naam() const override { return QStringLiteral("Quenvaris (.zodx)"); }
    std::vector<QString> Extensies() const override { return {QStringLiteral("zodx")}; }

    // The whole read on the calling thread (see Lees).
    std::unique_ptr<IBronInhoud> LeesPaginasAsync(const QString& pad, IVoortgang* voortgang,
                                                  const AnnuleringsToken& token) const override;
    // Reads the file in passes into a new working file: the header scan with
    // the block digests, the big numbers when there are any, then the storing
    // pass; last, the file as a whole must be unchanged. Fails with
    // BronLeesFoutException or GeannuleerdFout, and then no working file remains.
    std::unique_ptr<IBronInhoud> Lees(const QString& pad, IVoortgang* voortgang,
                                      const AnnuleringsToken& token) const;

    // The source, for reading; a failure to open it is NietLeesbaar.
    static std::unique_ptr<Stroom> OpenBronbestand(const QString& pad);
    // Runs one reading step: an input-output or access failure becomes
    // NietLeesbaar, every other failure passes unchanged.
    template <class F>
    static auto LeesBron(F&& actie) -> decltype(actie())
    {
        try {
            return std::forward<F>(actie)();
        } catch (const InOutFout& fout) {
            throw NietLeesbaar(fout, std::current_exception());
        } catch (const ToegangGeweigerdFout& fout) {
            throw NietLeesbaar(fout, std::current_exception());
        }
    }
    // Kind 3, with the failure's message as detail.
    static BronLeesFoutException NietLeesbaar(const Fout& fout, std::exception_ptr binnen);
    // The length of a seekable stream, else 0.
    static qint64 LengteOf(const Stroom& stroom);
    // A new working file under the work root (the default one when absent);
    // SQLite and input-output failures become kind 6.
    static std::unique_ptr<Werkbestand> MaakBestandsopslagOfLeesfout(const std::optional<QString>& werkRoot);

    // A ZODX file: its root object's first member named "format" holds exactly
    // "zodx". A missing file, a file that is no JSON object and a JSON fault
    // give false. When the file cannot be opened or read, or a token before
    // that member is too large to take, only the extension ".zodx" can tell.
    bool Herkent(const QString& pad) const override;
    // The same over an open stream; `pad` only for the extension.
    static bool HerkentInhoud(Stroom& stroom, const QString& pad);
    // The file name ends in ".zodx", the ASCII letters in any case.
    static bool HeeftZodxExtensie(const QString& pad);

    // The header check of the scan's skeleton: BronLeesFoutException (kind 0)
    // when the root is no object, "format" no text, "version" no integer from 1,
    // "subjects" no array or a present "folders" no array.
    static KopOordeel BeoordeelKop(const ZodxKop& kop);
    static KopOordeel LeesKopDocument(const JsonWaarde& wortel);
    // A JSON number as a 64-bit version: plain integer syntax, else a whole
    // double saturated to the 64-bit range.
    static std::optional<qint64> ProbeerVersie(const JsonWaarde* waarde);
    // The notice of a newer version before the header's notices.
    static std::vector<Melding> KopMeldingen(qint64 versie, const std::vector<Melding>& meldingen);

    const TijdzoneBepaler& Tijdzones() const noexcept { return *m_tijdzones; }
    const TekstInstelling& CompositeHuizen() const noexcept { return m_compositeHuizen; }
    const TekstInstelling& HuisSysteem() const noexcept { return m_huisSysteem; }
    const KnoopLezer& Maanknoop() const noexcept { return m_maanknoop; }
    const TekstInstelling& ZonneboogHuizen() const noexcept { return m_zonneboogHuizen; }
    const TekstInstelling& GedirigeerdMc() const noexcept { return m_gedirigeerdMc; }
    // The current UTC time by the reader's clock.
    Moment Nu() const { return KlokNuUtc(m_klok); }

    // The statistics of the last finished read; reads on other threads set it.
    Statistiek LeesStatistiek() const;
    void OnthoudStatistiek(const Statistiek& statistiek) const;

private:
    std::shared_ptr<const TijdzoneBepaler> m_tijdzones;
    TekstInstelling m_compositeHuizen;
    TekstInstelling m_huisSysteem;
    KnoopLezer m_maanknoop;
    TekstInstelling m_zonneboogHuizen;
    TekstInstelling m_gedirigeerdMc;
    Klok m_klok;
    std::optional<QString> m_werkRoot;
    mutable std::mutex m_statistiekSlot;
    mutable Statistiek m_statistiek;
};

} // namespace Kern
