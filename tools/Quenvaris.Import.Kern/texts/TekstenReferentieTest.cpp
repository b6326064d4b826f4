// Every text of every table against a reference file per language. A changed
// word, space or quote anywhere shows as a failing line here; the rule tests
// (plural choice, typography, completeness) say whether the change is right.
//
// After an intended change, rewrite the reference files and review their diff:
//   QV_TEKSTEN_HERSCHRIJVEN=1 ctest --test-dir build -R TekstenReferentie

#include "texts/Taal.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/Referentiebestand.h"
#include "testsupport/TekstLeden.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

QString ReferentieBestand(const QString& taalCode)
{
    // The compiler may name this file relative to the build folder (ccache does);
    // ctest starts the tests in their own source folder, so the data is found there.
    const QFileInfo bron(QString::fromUtf8(__FILE__));
    const QString map = bron.isAbsolute() ? bron.absolutePath() : QDir::currentPath();
    return map + u"/testdata/teksten-"_s + taalCode + u".txt"_s;
}

QString Waarde(const std::optional<QString>& tekst)
{
    return tekst ? u"\""_s + *tekst + u"\""_s : u"null"_s;
}

QString Aanroep(const char* lid, const Melding& m)
{
    return QString::fromLatin1(lid) + u"("_s + QString::number(static_cast<qint32>(m.Soort)) + u", "_s
        + Waarde(m.Onderwerp) + u", "_s + Waarde(m.Detail) + u", "_s
        + (m.BronPersoonId ? QString::number(*m.BronPersoonId) : u"null"_s) + u", "_s + Waarde(m.Aanvulling)
        + u")"_s;
}

// Fixed markers for the notice's values, and the counts and absences that
// choose between a kind's forms: "0", "1" and any other text, a list, empty and absent.
std::vector<Melding> Varianten(MeldingSoort soort)
{
    const std::optional<QString> o = u"ONDERWERP"_s;
    const std::optional<QString> geen;
    std::vector<Melding> varianten{
        {soort, o, u"DETAIL"_s, 42, u"AANVULLING"_s},
        {soort, geen, geen, std::nullopt, geen},
        {soort, o, geen, 42, geen},
        {soort, o, u"0"_s, 42, geen},
        {soort, o, u"1"_s, 42, geen},
        {soort, o, u"3, 8"_s, 42, geen},
        {soort, o, u"DETAIL"_s, 42, u""_s},
        {soort, o, u"DETAIL"_s, 42, u"1"_s},
        {soort, o, u"DETAIL"_s, 42, u"1234"_s},
    };
    // The one kind whose subject is looked up: the tables of a Rizivuzida database.
    if (soort == MeldingSoort::RizivuzidaRijOvergeslagen) {
        for (const QString& tabel : {u"Persgrp"_s, u"Person"_s, u"PersnHor"_s})
            varianten.push_back({soort, tabel, u"DETAIL"_s, 42, geen});
    }
    return varianten;
}

QString Weergave(const IImportTeksten& tabel)
{
    QStringList regels;
    const auto voegToe = [&regels](const QString& aanroep, const QString& tekst) {
        regels << aanroep + u" = "_s + Kern::Test::Zichtbaar(tekst);
    };
    regels << u"# Every text of the table \""_s + tabel.TaalCode() + u"\". Rewritten by "_s
            + QString::fromLatin1(Kern::Test::TekstenHerschrijfVariabele) + u"=1 (see TekstenReferentieTest.cpp)."_s;
    voegToe(u"TaalCode()"_s, tabel.TaalCode());
    voegToe(u"Cultuur()"_s, tabel.Cultuur().name());
    for (const Test::Lid& lid : Test::TekstLeden())
        voegToe(QString::fromLatin1(lid.aanroep), lid.tekst(tabel));

    for (int waarde = 0; waarde < AantalMeldingSoorten; ++waarde) {
        const auto soort = static_cast<MeldingSoort>(waarde);
        const QString soortNaam = tabel.MeldingSoortNaam(soort);
        voegToe(u"MeldingSoortNaam("_s + QString::number(waarde) + u")"_s, soortNaam);
        // A variant that reads exactly like an earlier one of its kind adds nothing.
        QStringList namen{soortNaam};
        QStringList zinnen;
        for (const Melding& melding : Varianten(soort)) {
            const QString naam = tabel.MeldingNaam(melding);
            if (!namen.contains(naam)) {
                namen << naam;
                voegToe(Aanroep("MeldingNaam", melding), naam);
            }
            const QString zin = tabel.MeldingRegel(melding);
            if (!zinnen.contains(zin)) {
                zinnen << zin;
                voegToe(Aanroep("MeldingRegel", melding), zin);
            }
        }
    }
    return regels.join(u'\n') + u'\n';
}

class TekstenReferentie : public ::testing::TestWithParam<const char*> {};

TEST_P(TekstenReferentie, ElkeTekstIsGelijkAanHetReferentiebestand)
{
    const IImportTeksten& tabel = Taal::KiesVoor(QString::fromLatin1(GetParam()));
    ASSERT_EQ(tabel.TaalCode(), QString::fromLatin1(GetParam()));
    const QString pad = ReferentieBestand(tabel.TaalCode());
    Kern::Test::VergelijkMetReferentie(pad, Weergave(tabel).toUtf8());
}

INSTANTIATE_TEST_SUITE_P(Talen, TekstenReferentie, ::testing::Values("nl", "en", "de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
