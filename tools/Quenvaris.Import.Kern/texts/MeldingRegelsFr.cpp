#include "texts/MeldingRegels.h"

#include "texts/MeldingRegelsGedeeld.h"

using namespace Qt::Literals::StringLiterals;

namespace Kern::MeldingRegelsFr {

namespace {

using MeldingRegelsGedeeld::RegelStijl;

QString Meervoud(const std::optional<QString>& aantal, const QString& enkelvoud, const QString& meervoud)
{
    // French counts nothing and one alike: "0 dossier", "1 dossier", "2 dossiers".
    return aantal == u"0"_s || aantal == u"1"_s ? enkelvoud : meervoud;
}

QString RizivuzidaTabelNaam(const std::optional<QString>& tabel)
{
    return MeldingRegelsGedeeld::RizivuzidaTabel(tabel, u"dossiers"_s, u"personnes"_s, u"thèmes"_s);
}

const RegelStijl& EigenStijl()
{
    static const RegelStijl stijl{QLocale(QLocale::French, QLocale::France), &Meervoud, &RizivuzidaTabelNaam};
    return stijl;
}

} // namespace

// Until the French sentences and names are written, this table answers with the
// English ones, already formed with its own plural rule, table names and culture.
QString Regel(const Melding& melding)
{
    return MeldingRegelsEn::RegelVolgens(melding, EigenStijl());
}

QString SoortNaam(MeldingSoort soort)
{
    return MeldingRegelsEn::SoortNaam(soort);
}

} // namespace Kern::MeldingRegelsFr
