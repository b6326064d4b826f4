#include "texts/TekstenFr.h"

#include "texts/Groottetekst.h"
#include "texts/MeldingRegels.h"
#include "texts/TekstOpbouw.h"

using namespace Qt::StringLiterals;

// French typography: a no-break space (U+00A0) before a colon and inside « »,
// a narrow no-break space (U+202F) before a semicolon and a question mark.

namespace Kern {

namespace {

// French takes the singular for 0 as well as for 1.
bool Enkelvoud(qint64 aantal)
{
    return aantal < 2;
}

QString Grootte(qint64 bytes, const QLocale& cultuur)
{
    return Groottetekst::Formatteer(bytes, cultuur, Groottetekst::FranseEenheden());
}

QString BackupNogBeschikbaar(const std::optional<QString>& backupPad)
{
    if (!backupPad)
        return {};
    return u" La sauvegarde faite avant l'importation est toujours disponible à l'emplacement "_s + *backupPad
        + u"."_s;
}

} // namespace

TekstenFr::TekstenFr()
    : TekstenEn(QLocale(QLocale::French, QLocale::France))
{
}

QString TekstenFr::Stap(qint32 nummer, qint32 totaal, const QString& titel)
{
    return u"Étape "_s + TekstOpbouw::Getal(nummer) + u" sur "_s + TekstOpbouw::Getal(totaal) + u"\u00A0: "_s + titel;
}

QString TekstenFr::TaalCode() const { return u"fr"_s; }

QString TekstenFr::VensterTitel() const { return u"Quenvaris\u00A0: importation de données"_s; }
QString TekstenFr::KopScheiding() const { return u"\u00A0: "_s; }

QString TekstenFr::StapProgramma(qint32 n, qint32 t) const { return Stap(n, t, u"d'où venez-vous\u202F?"_s); }
QString TekstenFr::StapBron(qint32 n, qint32 t) const { return Stap(n, t, u"choisissez le fichier"_s); }
QString TekstenFr::StapToewijzing(qint32 n, qint32 t) const { return Stap(n, t, u"attribuez les colonnes"_s); }
QString TekstenFr::StapAnalyse(qint32 n, qint32 t) const { return Stap(n, t, u"vérifiez ce qui sera importé"_s); }
QString TekstenFr::StapPincodes(qint32 n, qint32 t) const { return Stap(n, t, u"dossiers protégés par un code"_s); }
QString TekstenFr::StapVragensteller(qint32 n, qint32 t) const { return Stap(n, t, u"qui a posé la question"_s); }
QString TekstenFr::StapDoel(qint32 n, qint32 t) const { return Stap(n, t, u"choisissez la base de données cible"_s); }
QString TekstenFr::StapUitvoeren(qint32 n, qint32 t) const { return Stap(n, t, u"importation"_s); }

QString TekstenFr::FictieveVragenstellerNotitieTitel() const { return u"Données de naissance fictives"_s; }

QString TekstenFr::FictieveVragenstellerNotitie() const
{
    return u"Données de naissance fictives\u00A0: cette personne n'a été enregistrée que comme consultant d'un "
           u"thème horaire."_s;
}

QString TekstenFr::Vorige() const { return u"Précédent"_s; }
QString TekstenFr::Volgende() const { return u"Suivant"_s; }
QString TekstenFr::Importeren() const { return u"Importer"_s; }
QString TekstenFr::Sluiten() const { return u"Fermer"_s; }
QString TekstenFr::Bladeren() const { return u"Parcourir…"_s; }

QString TekstenFr::ProgrammaNaam(const QString& sleutel) const
{
    if (sleutel == u"rizivuzida")
        return u"Rizivuzida"_s;
    if (sleutel == u"via-quickchart")
        return u"Un programme qui exporte au format Quick*Chart"_s;
    if (sleutel == u"via-zodx")
        return u"Un programme qui exporte au format ZODX (Quenvaris EXchange Format)"_s;
    if (sleutel == u"via-aaf")
        return u"Un programme qui exporte au format AAF (Astrologisches Austauschformat)"_s;
    return u"Je ne sais pas"_s;
}

QString TekstenFr::BronRecordTeGroot(qint64 recordMib, qint64 grensMib) const
{
    return u"Ce fichier n'a pas été lu\u00A0: une personne ou un dossier est trop volumineux ("_s + TekstOpbouw::Getal(recordMib)
        + u" Mio\u202F; la limite est de "_s + TekstOpbouw::Getal(grensMib)
        + u" Mio par personne ou par dossier). Rien n'a été importé."_s;
}

QString TekstenFr::BronRegelTeGroot(qint64 grensMib) const
{
    return u"Ce fichier n'a pas été lu\u00A0: une ligne est trop longue (la limite est de "_s + TekstOpbouw::Getal(grensMib)
        + u" Mio de texte par ligne). Rien n'a été importé."_s;
}

QString TekstenFr::BronGevonden(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    return TekstOpbouw::Getal(personen) + (Enkelvoud(personen) ? u" personne, "_s : u" personnes, "_s) + TekstOpbouw::Getal(mappen)
        + (Enkelvoud(mappen) ? u" dossier et "_s : u" dossiers et "_s) + TekstOpbouw::Getal(afgeleid)
        + (Enkelvoud(afgeleid) ? u" thème dérivé trouvés"_s : u" thèmes dérivés trouvés"_s);
}

QString TekstenFr::BronWaarvanVerweesd(qint32 verweesd) const
{
    return u" (dont "_s + TekstOpbouw::Getal(verweesd) + (Enkelvoud(verweesd) ? u" orphelin)"_s : u" orphelins)"_s);
}

QString TekstenFr::BronAutomatischGevondenGekozen(const QString& bronNaam, const QString& pad) const
{
    return u"Ce fichier a été trouvé automatiquement à l'endroit où "_s + bronNaam
        + u" range habituellement ses données\u00A0: "_s + pad
        + u". Ce n'est pas le bon\u202F? Choisissez vous-même un autre fichier."_s;
}

QString TekstenFr::ToewijzingKolomZonderKop(qint32 nummer) const { return u"Colonne "_s + TekstOpbouw::Getal(nummer); }

QString TekstenFr::TekstVeldSoortNaam(TekstVeldSoort soort) const
{
    switch (soort) {
    case TekstVeldSoort::Negeren: return u"Ignorer"_s;
    case TekstVeldSoort::Naam: return u"Nom (complet)"_s;
    case TekstVeldSoort::Voornaam: return u"Prénom"_s;
    case TekstVeldSoort::Tussenvoegsels: return u"Particule"_s;
    case TekstVeldSoort::Achternaam: return u"Nom de famille"_s;
    case TekstVeldSoort::Datum: return u"Date de naissance"_s;
    case TekstVeldSoort::Tijd: return u"Heure de naissance"_s;
    case TekstVeldSoort::Tijdzone: return u"Décalage horaire"_s;
    case TekstVeldSoort::Plaats: return u"Lieu de naissance"_s;
    case TekstVeldSoort::Land: return u"Pays"_s;
    case TekstVeldSoort::Map: return u"Dossier"_s;
    case TekstVeldSoort::Submap: return u"Sous-dossier"_s;
    case TekstVeldSoort::Breedtegraad: return u"Latitude"_s;
    case TekstVeldSoort::Lengtegraad: return u"Longitude"_s;
    case TekstVeldSoort::Notities: return u"Notes"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"soort"_s, u"TekstVeldSoort"_s, static_cast<qint32>(soort));
}

QString TekstenFr::ToewijzingDatumVolgordeNaam(TekstDatumVolgorde volgorde) const
{
    switch (volgorde) {
    case TekstDatumVolgorde::DagMaandJaar: return u"Jour-mois-année (européen)"_s;
    case TekstDatumVolgorde::MaandDagJaar: return u"Mois-jour-année (américain)"_s;
    case TekstDatumVolgorde::JaarMaandDag: return u"Année-mois-jour (ISO)"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"volgorde"_s, u"TekstDatumVolgorde"_s, static_cast<qint32>(volgorde));
}

QString TekstenFr::ToewijzingAantalPersonen(qint32 aantal) const
{
    return u"Avec cette attribution, "_s + TekstOpbouw::Getal(aantal)
        + (Enkelvoud(aantal) ? u" personne est lue."_s : u" personnes sont lues."_s);
}

QString TekstenFr::PersonenAchtervoegsel(qint32 aantal) const
{
    return Enkelvoud(aantal) ? u"personne"_s : u"personnes"_s;
}

QString TekstenFr::Samenvatting(qint32 personen, qint32 horoscopen, qint32 radix, qint32 afgeleid,
                                qint32 nieuweMappen) const
{
    return TekstOpbouw::Getal(personen) + (Enkelvoud(personen) ? u" personne · "_s : u" personnes · "_s) + TekstOpbouw::Getal(horoscopen)
        + (Enkelvoud(horoscopen) ? u" thème ("_s : u" thèmes ("_s) + TekstOpbouw::Getal(radix)
        + (Enkelvoud(radix) ? u" thème natal + "_s : u" thèmes natals + "_s) + TekstOpbouw::Getal(afgeleid)
        + (Enkelvoud(afgeleid) ? u" dérivé) · "_s : u" dérivés) · "_s) + TekstOpbouw::Getal(nieuweMappen)
        + (Enkelvoud(nieuweMappen) ? u" nouveau dossier"_s : u" nouveaux dossiers"_s);
}

QString TekstenFr::SamenvattingHergebruikt(qint32 hergebruikt) const
{
    return u", "_s + TekstOpbouw::Getal(hergebruikt) + (Enkelvoud(hergebruikt) ? u" réutilisé"_s : u" réutilisés"_s);
}

QString TekstenFr::SamenvattingBerekend(qint32 berekend) const
{
    return u" · "_s + TekstOpbouw::Getal(berekend) + (Enkelvoud(berekend) ? u" moment calculé ici"_s : u" moments calculés ici"_s);
}

QString TekstenFr::SlotToelichting(SlotUitkomst uitkomst, const QString& procesNaam) const
{
    switch (uitkomst) {
    case SlotUitkomst::Verkregen: return {};
    case SlotUitkomst::QuenvarisDraait:
        return u"Quenvaris est en cours d'exécution. Fermez le programme et réessayez\u00A0: importer pendant que la "
               u"base de données est utilisée n'est pas sûr."_s;
    case SlotUitkomst::QuenvarisProcesGevonden:
        return u"Un processus nommé «\u00A0"_s + procesNaam
            + u"\u00A0» est en cours d'exécution. Fermez Quenvaris et réessayez."_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"SlotUitkomst"_s, static_cast<qint32>(uitkomst));
}

QString TekstenFr::DoelDatabaseFoutRegel(const DoelDatabaseFoutException& fout) const
{
    switch (fout.Soort()) {
    case DoelDatabaseFoutSoort::NietGevonden:
        return u"Aucune base de données n'a été trouvée à l'emplacement "_s + fout.Pad().value_or(QString()) + u"."_s;
    case DoelDatabaseFoutSoort::OnbekendSchema:
        return u"La base de données a la version de schéma "_s + TekstOpbouw::Getal(fout.GevondenVersie())
            + u"\u202F; ce programme d'importation est conçu pour la version "_s + TekstOpbouw::Getal(fout.VerwachteVersie())
            + u". Mettez à jour Quenvaris ou le programme d'importation\u00A0: importer avec un schéma inconnu "
              u"n'est pas sûr."_s;
    case DoelDatabaseFoutSoort::TabelOntbreekt:
        return u"La table «\u00A0"_s + fout.Tabel().value_or(QString())
            + u"\u00A0» est absente. S'agit-il vraiment d'une base de données Quenvaris\u202F?"_s;
    case DoelDatabaseFoutSoort::KolommenOntbreken:
        return u"Il manque à la table «\u00A0"_s + fout.Tabel().value_or(QString()) + u"\u00A0» la ou les colonnes "_s
            + fout.Kolommen().join(u", "_s)
            + u". Le schéma de Quenvaris a changé\u202F; mettez à jour le programme d'importation."_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"fout"_s, u"DoelDatabaseFoutSoort"_s, static_cast<qint32>(fout.Soort()));
}

QString TekstenFr::ImportVoltooid(qint32 personen, qint32 horoscopen, qint32 mappen,
                                  const std::optional<QString>& backupPad) const
{
    return TekstOpbouw::Getal(personen) + (Enkelvoud(personen) ? u" personne, "_s : u" personnes, "_s) + TekstOpbouw::Getal(horoscopen)
        + (Enkelvoud(horoscopen) ? u" thème et "_s : u" thèmes et "_s) + TekstOpbouw::Getal(mappen)
        + (Enkelvoud(mappen) ? u" nouveau dossier importés."_s : u" nouveaux dossiers importés."_s)
        + (backupPad ? u" Sauvegarde\u00A0: "_s + *backupPad
                     : u" Une nouvelle base de données a été créée\u202F; il n'y avait encore rien à sauvegarder."_s);
}

QString TekstenFr::AanmakenMislukt(const QString& pad, const QString& melding) const
{
    return u"Aucune base de données Quenvaris existante n'a été trouvée à l'emplacement "_s + pad
        + u", et il n'a pas été possible d'en créer une nouvelle. "_s + melding;
}

QString TekstenFr::SchrijvenMislukt(const QString& melding, const std::optional<QString>& backupPad) const
{
    QString tekst = u"L'écriture a échoué et a été entièrement annulée\u202F; la base de données est inchangée. "_s
        + melding;
    if (backupPad)
        tekst += u" Si quelque chose semble encore incorrect, la sauvegarde est disponible à l'emplacement "_s
            + *backupPad + u"."_s;
    return tekst;
}

QString TekstenFr::ImportGeannuleerd(const std::optional<QString>& backupPad) const
{
    return u"L'importation a été annulée et tout a été remis en l'état\u202F; la base de données est inchangée."_s
        + BackupNogBeschikbaar(backupPad);
}

QString TekstenFr::SchijfruimteTekort(SchijfRol rol, const QString& pad, qint64 nodig, qint64 vrij) const
{
    return (rol == SchijfRol::Werkbestand
                ? u"L'espace disque libre est insuffisant pour le fichier de travail temporaire ("_s
                : u"L'espace disque libre est insuffisant pour la base de données ("_s)
        + pad + u")\u00A0: il faut "_s + Grootte(nodig, Cultuur()) + u", alors que l'espace libre n'est que de "_s
        + Grootte(vrij, Cultuur()) + u". Libérez de l'espace et réessayez\u202F; rien n'a été importé."_s;
}

QString TekstenFr::DoelVrijeRuimte(qint64 vrij, qint64 nodig) const
{
    return u"Espace libre sur le disque de la base de données\u00A0: "_s + Grootte(vrij, Cultuur())
        + u". Espace nécessaire pour cette importation\u00A0: "_s + Grootte(nodig, Cultuur()) + u"."_s;
}

QString TekstenFr::SchijfVolTijdensSchrijven(const std::optional<QString>& backupPad, SchijfRol rol) const
{
    return (rol == SchijfRol::Werkbestand
                ? u"Le disque contenant le fichier de travail temporaire de l'importation s'est rempli pendant "
                  u"l'écriture. L'écriture a été entièrement annulée\u202F; la base de données est inchangée. "
                  u"Libérez de l'espace sur ce disque et réessayez."_s
                : u"Le disque s'est rempli pendant l'écriture. L'écriture a été entièrement annulée\u202F; la "
                  u"base de données est inchangée. Libérez de l'espace et réessayez."_s)
        + BackupNogBeschikbaar(backupPad);
}

QString TekstenFr::VoortgangPersonen(qint64 gedaan, qint64 totaal) const
{
    return TekstOpbouw::N0(Cultuur(), gedaan) + u" sur "_s + TekstOpbouw::N0(Cultuur(), totaal)
        + (Enkelvoud(totaal) ? u" personne"_s : u" personnes"_s);
}

QString TekstenFr::RapportTitel(const QDateTime& moment) const
{
    return u"Importation\u00A0: "_s + Cultuur().toString(moment, u"dddd d MMMM yyyy, HH:mm"_s);
}

QString TekstenFr::RapportBron() const { return u"Source"_s; }
QString TekstenFr::RapportDoel() const { return u"Cible"_s; }
QString TekstenFr::RapportUitkomst() const { return u"Résultat"_s; }

QString TekstenFr::UitkomstNaam(ImportUitkomst uitkomst) const
{
    switch (uitkomst) {
    case ImportUitkomst::Voltooid: return u"Terminé"_s;
    case ImportUitkomst::QuenvarisDraait: return u"Quenvaris est en cours d'exécution"_s;
    case ImportUitkomst::DoelNietGeschikt: return u"Base de données cible non adaptée"_s;
    case ImportUitkomst::AanmakenMislukt: return u"La création de la nouvelle base de données a échoué"_s;
    case ImportUitkomst::BackupMislukt: return u"La sauvegarde a échoué"_s;
    case ImportUitkomst::SchrijvenMislukt: return u"L'écriture a échoué"_s;
    case ImportUitkomst::Geannuleerd: return u"Annulé"_s;
    case ImportUitkomst::OnvoldoendeSchijfruimte: return u"Espace disque insuffisant"_s;
    case ImportUitkomst::SchijfVol: return u"Disque plein"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"ImportUitkomst"_s, static_cast<qint32>(uitkomst));
}

QString TekstenFr::RapportAangemaakt() const { return u"CRÉÉ"_s; }
QString TekstenFr::RapportNieuweMappen() const { return u"nouveaux dossiers"_s; }
QString TekstenFr::RapportPersonen() const { return u"personnes"_s; }
QString TekstenFr::RapportHoroscopen() const { return u"thèmes"_s; }
QString TekstenFr::RapportBackup() const { return u"SAUVEGARDE"_s; }

QString TekstenFr::RapportWaarschuwingen(qint32 aantal) const
{
    return u"AVERTISSEMENTS ("_s + TekstOpbouw::Getal(aantal) + u")"_s;
}

QString TekstenFr::RapportMeldingenAfgekapt(qint32 getoond, qint64 totaal) const
{
    const qint64 rest = totaal - getoond;
    return u"  … et "_s + TekstOpbouw::N0(Cultuur(), rest) + (Enkelvoud(rest) ? u" autre message"_s : u" autres messages"_s)
        + u". Choisissez «\u00A0Enregistrer le rapport\u00A0» pour obtenir les "_s + TekstOpbouw::N0(Cultuur(), totaal)
        + u" messages dans un fichier."_s;
}

QString TekstenFr::MeldingRegel(const Melding& melding) const { return MeldingRegelsFr::Regel(melding); }
QString TekstenFr::MeldingSoortNaam(MeldingSoort soort) const { return MeldingRegelsFr::SoortNaam(soort); }

} // namespace Kern
