#include "exchange/UitwisselOpslagPas.h"

#include "basis/JsonFout.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "exchange/UitwisselLezer.h"
#include "exchange/UitwisselVerwerking.h"
#include "exchange/ZodxArrayLezer.h"
#include "exchange/ZodxBronControle.h"
#include "exchange/ZodxContractFout.h"
#include "exchange/ZodxGroteGetallenPlan.h"
#include "exchange/ZodxInformatieveLeden.h"
#include "exchange/ZodxKaartVoorraad.h"
#include "exchange/ZodxMapVoorbewerking.h"
#include "exchange/ZodxRecordControle.h"
#include "exchange/ZodxSubjectVoorbewerking.h"
#include "model/LeesVoortgangMelder.h"
#include "model/Werkbestand.h"

#include <array>
#include <charconv>
#include <functional>
#include <initializer_list>

namespace Kern {

namespace {

    constexpr qsizetype Buffer = 65'536;

    // Subjects are converted and stored in groups of this many as they are
    // read, not a page at a time: a group's records and the texts they hold
    // are still in the cache when they are converted and freed, where a
    // page's thousand are long gone from it. Groups keep the order of the
    // file, and notices keep theirs within each stream, so the working file
    // comes out the same whatever the size.
    constexpr size_t SubjectsPerGroep = 64;

    // The elements read since the last flush of one array.
    struct Pagina {
        int elementen = 0;
        qint64 bytes = 0;
        // Elements of the array flushed before this page.
        qint64 eerdere = 0;
        int aantal = 0;
    };

    // How one array's records are read.
    template <class T>
    struct RecordRegels {
        QByteArrayView arrayNaam;
        std::initializer_list<QStringView> verplicht;
        // The reason to refuse a record that was read; none to keep it.
        std::function<std::optional<QString>(const T&)> weigering;
        std::function<ZodxVoorbewerkingResultaat<T>(JsonWaarde&, const QString&, const ZodxSanering&)> voorbewerking;
        std::function<ZodxSanering(JsonWaarde&)> sanering;
        // Replaces big numbers; true when it changed the record.
        std::function<bool(JsonWaarde&)> vervanging;
        // Where the chart lists of the records come from; none to make new ones.
        ZodxKaartVoorraad* voorraad = nullptr;
    };

    Melding Onleesbaar(const QString& pad, QString detail)
    {
        return Melding{MeldingSoort::ZodxRecordOnleesbaar, pad, std::move(detail), std::nullopt, std::nullopt};
    }

    QString FoutDetail(const JsonFout& fout)
    {
        if (const auto* contract = dynamic_cast<const ZodxContractFout*>(&fout); contract && !contract->Pad().isEmpty())
            return contract->Pad();
        return fout.Bericht();
    }

    // Adds the record of one element to `records`; a record that cannot be
    // read becomes one notice instead. `element` is the tree of the element's
    // bytes `eigen`; only one record's tree is alive at a time.
    template <class T>
    void LeesRecord(QByteArrayView eigen, JsonWaarde element, const RecordRegels<T>& regels,
                    const QString& arrayNaam, const QString& pad, std::vector<Melding>& e1, std::vector<Melding>& e2, qint64& geparseerd, std::vector<T>& records)
    {
        try {
            QByteArrayView bron = eigen;
            // Holds the record when sanitising rewrote it.
            QByteArray herschreven;
            if (element.Type() != JsonWaarde::Soort::Object) {
                e1.push_back(Onleesbaar(pad, QStringLiteral("geen object")));
                return;
            }
            ++geparseerd;
            bool gewijzigd = regels.vervanging && regels.vervanging(element);
            const ZodxSanering sanering = regels.sanering(element);
            if (gewijzigd || sanering.Gewijzigd) {
                JsonSchrijver schrijver;
                schrijver.Waarde(element);
                herschreven = schrijver.Uitvoer();
                bron = herschreven;
                element = JsonWaarde::Lees(bron);
            }
            if (const auto nullPad = ZodxRecordControle::ZoekOngeldigeNull(element, pad, arrayNaam)) {
                e1.push_back(Onleesbaar(pad, *nullPad + QStringLiteral(" is null")));
                return;
            }
            std::optional<QStringView> ontbreekt;
            for (const QStringView naam : regels.verplicht) {
                if (element.Lid(naam) == nullptr) {
                    ontbreekt = naam;
                    break;
                }
            }
            const ZodxVoorbewerkingResultaat<T> resultaat = regels.voorbewerking(element, pad, sanering);
            std::optional<T> record = resultaat.Lees(element, bron, regels.voorraad);
            if (ontbreekt) {
                // Read all the same, so that a record that is broken as well
                // is reported for that, not for the missing member.
                e2.push_back(Onleesbaar(pad, u'\u2018' + ontbreekt->toString() + u'\u2019'
                                                 + QStringLiteral(" ontbreekt")));
                return;
            }
            if (!record) {
                e1.push_back(Onleesbaar(pad, QStringLiteral("null")));
                return;
            }
            if (regels.weigering) {
                if (const auto reden = regels.weigering(*record)) {
                    e1.push_back(Onleesbaar(pad, *reden));
                    return;
                }
            }
            records.push_back(std::move(*record));
        } catch (const JsonFout& fout) {
            e1.push_back(Onleesbaar(pad, FoutDetail(fout)));
        }
    }

    // Reads one array in pages: each element becomes a record (or a notice)
    // as it comes, `naRecord` (if any) may take the records after each one,
    // and `spoel` takes the records of every full page and of the rest.
    // Cancellation is checked before each page.
    template <class T>
    void LeesArray(ZodxBronControle& controle, qint64 begin, const UitwisselOpslagPas::PaginaBudget& budget,
                   Pagina& pagina, const RecordRegels<T>& regels, UitwisselVerwerking& verwerking,
                   const AnnuleringsToken& annulering, qint64& geparseerd, std::vector<T>& records,
                   const std::function<void(Pagina&)>& spoel, const std::function<void()>& naRecord = {})
    {
        const QString arrayNaam = QString::fromLatin1(regels.arrayNaam);
        // The path of the element at hand ("subjects[12]"), rewritten in place
        // for each element: a notice that keeps it keeps its own copy.
        QString pad = arrayNaam + u'[';
        const qsizetype voorvoegsel = pad.size();
        const auto sluit = [&] {
            if (pagina.elementen == 0)
                return;
            pagina.eerdere += pagina.elementen;
            pagina.elementen = 0;
            pagina.bytes = 0;
            ++pagina.aantal;
            spoel(pagina);
        };
        UitwisselLezer::LeesBron([&] {
            ZodxArrayLezer::LeesBomen(
                [&](qint64 offset) { return controle.Open(offset); }, begin,
                [&](QByteArrayView element, JsonWaarde boom) {
                    if (pagina.elementen == 0)
                        annulering.WerpAlsAangevraagd();
                    const qint64 index = pagina.eerdere + pagina.elementen;
                    // Room for any 64-bit number, so the conversion cannot fail.
                    std::array<char, 24> cijfers;
                    const char* einde = std::to_chars(cijfers.data(), cijfers.data() + cijfers.size(), index).ptr;
                    pad.truncate(voorvoegsel);
                    pad.append(QLatin1StringView(cijfers.data(), einde - cijfers.data())).append(u']');
                    LeesRecord(element, std::move(boom), regels, arrayNaam, pad, verwerking.Lijst(MeldingStroom::E1),
                               verwerking.Lijst(MeldingStroom::E2), geparseerd, records);
                    if (naRecord)
                        naRecord();
                    ++pagina.elementen;
                    pagina.bytes += element.size();
                    if (budget.IsVol(pagina.elementen, pagina.bytes))
                        sluit();
                },
                Buffer, Buffer);
        });
        // A change noticed while the last block was completed.
        controle.WerpOnthouden();
        sluit();
    }

} // namespace

std::vector<BronMap> UitwisselOpslagPas::LeesInOpslag(const UitwisselLezer& lezer, ZodxBronControle& controle,
                                                      const AnnuleringsToken& annulering, const ZodxKop& kop,
                                                      qint64 versie, const std::vector<Melding>& kopMeldingen,
                                                      ZodxGroteGetallenPlan* plan, const ZodxGroteIds& ids,
                                                      Werkbestand& bestand, IVoortgang* voortgang)
{
    LeesVoortgangMelder melder(voortgang, VoortgangEenheid::Personen, kop.AantalSubjects);
    melder.Meld(0, true);

    Leescontext::InstellingLezers lezers;
    lezers.CompositeHuizen = lezer.CompositeHuizen();
    lezers.HuisSysteem = lezer.HuisSysteem();
    lezers.Knopen = lezer.Maanknoop();
    lezers.ZonneboogHuizen = lezer.ZonneboogHuizen();
    lezers.GedirigeerdMc = lezer.GedirigeerdMc();
    UitwisselVerwerking verwerking(bestand, ids, lezers, [&lezer] { return lezer.Nu(); });
    verwerking.Lijst(MeldingStroom::Kop) = UitwisselLezer::KopMeldingen(versie, kopMeldingen);

    const bool verzamelOnbekend = versie < 2;
    UitwisselLezer::Statistiek statistiek;

    // Folder records can be as large as subject records: their pages close at
    // the same byte budget, not only at their number.
    const PaginaBudget mapBudget{UitwisselLezer::MappenPerPagina, UitwisselLezer::BytesPerSubjectPagina};
    const PaginaBudget subjectBudget{UitwisselLezer::SubjectsPerPagina, UitwisselLezer::BytesPerSubjectPagina};

    RecordRegels<ZodxFolder> mapRegels{
        "folders",
        {u"id"},
        {},
        [verzamelOnbekend](JsonWaarde& map, const QString&, const ZodxSanering& sanering) {
            return ZodxMapVoorbewerking::VoorbewerkMap(map, verzamelOnbekend, sanering);
        },
        &ZodxInformatieveLeden::SaneerMap,
        {},
    };
    // Declared before the records, so that it outlives them: the lists of a
    // group's subjects come back when the group is stored, for the next one.
    ZodxKaartVoorraad kaartVoorraad;
    RecordRegels<ZodxSubject> subjectRegels{
        "subjects",
        {u"id", u"charts"},
        [](const ZodxSubject& subject) -> std::optional<QString> {
            if (!subject.DisplayName || !subject.Charts)
                return QStringLiteral("verplicht veld ontbreekt");
            return std::nullopt;
        },
        [verzamelOnbekend](JsonWaarde& subject, const QString& pad, const ZodxSanering& sanering) {
            return ZodxSubjectVoorbewerking::VoorbewerkSubject(subject, pad, verzamelOnbekend, sanering);
        },
        &ZodxInformatieveLeden::SaneerSubject,
        {},
        &kaartVoorraad,
    };
    if (plan != nullptr) {
        mapRegels.vervanging = [plan](JsonWaarde& map) { return plan->VervangMap(map); };
        subjectRegels.vervanging = [plan](JsonWaarde& subject) { return plan->VervangSubject(subject); };
    }

    std::vector<ZodxFolder> mappen;
    Pagina mapPagina;
    if (kop.MappenBegin >= 0) {
        LeesArray(controle, kop.MappenBegin, mapBudget, mapPagina, mapRegels, verwerking, annulering,
                  statistiek.GeparseerdeRecords, mappen, [&](Pagina&) { verwerking.Spoel(); });
    }
    verwerking.Mappen(mappen);
    mappen = {};

    Pagina subjectPagina;
    // One vector serves every group.
    std::vector<ZodxSubject> subjects;
    subjects.reserve(SubjectsPerGroep);
    if (kop.SubjectsBegin >= 0) {
        LeesArray(
            controle, kop.SubjectsBegin, subjectBudget, subjectPagina, subjectRegels, verwerking, annulering,
            statistiek.GeparseerdeRecords, subjects,
            [&](Pagina& pagina) {
                verwerking.Pagina(subjects);
                subjects.clear();
                melder.Meld(pagina.eerdere);
            },
            [&] {
                if (subjects.size() < SubjectsPerGroep)
                    return;
                verwerking.Pagina(subjects);
                subjects.clear();
            });
    }
    melder.Meld(kop.AantalSubjects, true);

    statistiek.MappenPaginas = mapPagina.aantal;
    statistiek.SubjectPaginas = subjectPagina.aantal;
    lezer.OnthoudStatistiek(statistiek);
    return verwerking.Afronden(kop.Vervangingen);
}

} // namespace Kern
