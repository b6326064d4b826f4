#include "texts/MeldingRegels.h"

#include "texts/MeldingRegelsGedeeld.h"

using namespace Qt::Literals::StringLiterals;

namespace Kern::MeldingRegelsDe {

namespace {

using MeldingRegelsGedeeld::RegelStijl;

QString Meervoud(const std::optional<QString>& aantal, const QString& enkelvoud, const QString& meervoud)
{
    return aantal == u"1"_s ? enkelvoud : meervoud;
}

QString RizivuzidaTabelNaam(const std::optional<QString>& tabel)
{
    return MeldingRegelsGedeeld::RizivuzidaTabel(tabel, u"Ordnern"_s, u"Personen"_s, u"Horoskopen"_s);
}

const RegelStijl& EigenStijl()
{
    static const RegelStijl stijl{QLocale(QLocale::German, QLocale::Germany), &Meervoud, &RizivuzidaTabelNaam};
    return stijl;
}

} // namespace

// Until the German sentences and names are written, this table answers with the
// English ones, already formed with its own plural rule, table names and culture.
QString Regel(const Melding& melding)
{
    return MeldingRegelsEn::RegelVolgens(melding, EigenStijl());
}

QString SoortNaam(MeldingSoort soort)
{
    return MeldingRegelsEn::SoortNaam(soort);
}

} // namespace Kern::MeldingRegelsDe
