/*
 * Supplies the French wording that a data import tool shows on its screens, in its progress and
 * error messages and in its report. Fixed texts come back as literals, while texts with values are
 * joined from pieces, with numbers turned into text by TekstOpbouw and the singular or plural
 * picked by Enkelvoud. The locale set in the constructor is the one piece of state, and it is
 * passed along wherever a count, size or date has to follow French conventions. Switches over
 * enums return from each listed case and hand an unlisted value to TekstOpbouw::OnbekendeWaarde.
 * Lines about individual import messages are delegated to MeldingRegelsFr.
 */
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
bool Enkelvoud(qint64 aantal) { return aantal < 2; }

// Fixes the unit table to the French one, so that the disk space messages below name their units
// alike. The count is in bytes; callers do no scaling first.
QString Grootte(qint64 bytes, const QLocale& cultuur)
{
    return Groottetekst::Formatteer(bytes, cultuur, Groottetekst::FranseEenheden());
}

// Gives an optional closing sentence for messages about an import that was undone. Without a
// backup path the result is empty, so callers can append it unconditionally.
QString BackupNogBeschikbaar(const std::optional<QString>& backupPad)
{
    if (!backupPad)
        return {};
    // The leading space belongs to the sentence, because it is glued straight onto a text that
    // already ends in a full stop.
    return u" La sauvegarde faite avant l'importation est toujours disponible à l'emplacement "_s + *backupPad + u"."_s;
}

} // namespace

// The locale is pinned to French as used in France instead of taken from the system. On a computer
// set to English, numbers and month names would otherwise clash with the French sentences around
// them.
TekstenFr::TekstenFr()
    : m_cultuur(QLocale::French, QLocale::France)
{
}

// Builds the heading shared by the step methods below. Step 2 of 5 with the title "importation"
// becomes "Étape 2 sur 5 : importation", with a no-break space holding the colon to the total.
QString TekstenFr::Stap(qint32 nummer, qint32 totaal, const QString& titel)
{
    // The number and the total are printed as given, so a caller that counts from zero has to add
    // one first.
    return u"Étape "_s + TekstOpbouw::Getal(nummer) + u" sur "_s + TekstOpbouw::Getal(totaal) + u"\u00A0: "_s + titel;
}

// This is the ISO 639 language code, not a phrase for the reader, so it does not change when texts
// are reworded.
QString TekstenFr::TaalCode() const { return u"fr"_s; }
// Hands out the same locale that the texts here use, so that values formatted elsewhere can match
// them.
QLocale TekstenFr::Cultuur() const { return m_cultuur; }

QString TekstenFr::VensterTitel() const { return u"Quenvaris\u00A0: importation de données"_s; }

QString TekstenFr::TzdbOntbreekt() const
{
    // Adjacent literals are merged at compile time, and the _s on the last piece applies to the
    // whole text. Each piece has to carry its own space at the join; dropping one would run two
    // words together.
    return u"La base de données des fuseaux horaires (resources/zoneinfo64.res) est absente à côté de ce programme ou ne "
           u"peut pas être lue. Le programme utilise maintenant les données de fuseaux horaires intégrées, dont "
           u"l'historique des anciens fuseaux (avant 1970) est moins complet, si bien que les heures de naissance "
           u"anciennes peuvent donner un autre résultat. Réinstallez le programme avec le fichier de la page de "
           u"téléchargement."_s;
}

// The counterpart for the report is in the past tense and leaves out the advice to reinstall,
// since it records what a finished import used. The facts about the fallback data are the same as
// in TzdbOntbreekt, so a change in one belongs in the other too.
QString TekstenFr::RapportTzdbIngebouwd() const
{
    return u"Remarque\u00A0: la base de données des fuseaux horaires (resources/zoneinfo64.res) était absente ou illisible. "
           u"Cette importation a utilisé les données de fuseaux horaires intégrées, dont l'historique des anciens "
           u"fuseaux (avant 1970) est moins complet."_s;
}

// Contains both the no-break space before the colon and the ordinary space after it. A caller that
// adds its own spacing would double it.
QString TekstenFr::KopScheiding() const { return u"\u00A0: "_s; }

// The step titles start in lower case because Stap puts them after a colon. Position and total
// come from the caller, so a step that is left out or moved needs no change to its title.
QString TekstenFr::StapProgramma(qint32 n, qint32 t) const { return Stap(n, t, u"d'où venez-vous\u202F?"_s); }
QString TekstenFr::StapBron(qint32 n, qint32 t) const { return Stap(n, t, u"choisissez le fichier"_s); }
QString TekstenFr::StapToewijzing(qint32 n, qint32 t) const { return Stap(n, t, u"attribuez les colonnes"_s); }
QString TekstenFr::StapAnalyse(qint32 n, qint32 t) const { return Stap(n, t, u"vérifiez ce qui sera importé"_s); }
QString TekstenFr::StapPincodes(qint32 n, qint32 t) const { return Stap(n, t, u"dossiers protégés par un code"_s); }
QString TekstenFr::StapVragensteller(qint32 n, qint32 t) const { return Stap(n, t, u"qui a posé la question"_s); }
QString TekstenFr::StapDoel(qint32 n, qint32 t) const { return Stap(n, t, u"choisissez la base de données cible"_s); }
QString TekstenFr::StapUitvoeren(qint32 n, qint32 t) const { return Stap(n, t, u"importation"_s); }

QString TekstenFr::PincodesUitleg() const
{
    // Four digits allow just 10,000 codes, 0000 to 9999, and trying them all against an encrypted
    // form takes little work. That is the reasoning behind telling the reader that the old code
    // was left out on purpose. The text also promises that an empty field leaves the folder open.
    return u"Ces dossiers étaient protégés par un code. Ce code n'a pas été repris, et c'est voulu\u00A0: un code à "
           u"quatre chiffres peut être retrouvé à partir de n'importe quelle forme chiffrée envoyée avec lui, si bien "
           u"que le transmettre reviendrait à mettre le code lui-même dans le fichier. Définissez ici un nouveau code, "
           u"ou laissez le champ vide si le dossier peut rester ouvert. Vous pourrez toujours le modifier plus tard "
           u"dans Quenvaris."_s;
}

QString TekstenFr::PincodeMapKop() const { return u"Dossier"_s; }
QString TekstenFr::PincodeNieuweKop() const { return u"Nouveau code"_s; }
// The length of four is written out in this hint, in PincodeOnvolledig and in PincodesUitleg. None
// of them takes it as a parameter, so another length means editing the three texts together.
QString TekstenFr::PincodeWatermerk() const { return u"4 chiffres, ou laissez vide"_s; }
QString TekstenFr::PincodeOnvolledig() const { return u"Un code se compose de 4 chiffres."_s; }

QString TekstenFr::VragenstellerUitleg() const
{
    // The placeholder birth moment and place are spelled out in the sentence and not derived from
    // a constant. If the import starts to store other values, this text has to be changed by hand
    // to keep telling the truth.
    return u"Ces thèmes horaires n'ont pas de consultant dans le fichier. Dans Quenvaris, un thème horaire appartient "
           u"à une personne, car cette personne est le consultant. Pour chaque thème, choisissez qui a posé la "
           u"question\u00A0: une personne existante, une nouvelle personne, ou ignorez le thème. Une nouvelle personne "
           u"ne reçoit pas de vraies données de naissance mais un thème natal fictif (1er janvier 1800, 12:00, "
           u"Amsterdam), afin que Quenvaris puisse enregistrer le thème horaire. Une personne n'est jamais choisie à "
           u"votre insu."_s;
}

QString TekstenFr::VragenstellerBestaande() const { return u"Personne existante"_s; }
QString TekstenFr::VragenstellerNieuwe() const { return u"Nouvelle personne"_s; }
QString TekstenFr::VragenstellerOverslaan() const { return u"Ignorer (ne pas importer)"_s; }
QString TekstenFr::VragenstellerKiesWatermerk() const { return u"Choisissez une personne"_s; }
QString TekstenFr::VragenstellerNaamWatermerk() const { return u"Nom du consultant"_s; }

QString TekstenFr::VragenstellerVoorAlleVolgende() const
{
    return u"Même consultant pour tous les thèmes horaires suivants"_s;
}

// A fragment in lower case without a full stop, unlike the complete sentences around it.
QString TekstenFr::VragenstellerUitDezeImport() const { return u"de cette importation"_s; }
QString TekstenFr::VragenstellerOnvolledig() const { return u"Choisissez une personne ou saisissez un nom."_s; }
QString TekstenFr::VragenstellerZoekLabel() const { return u"Rechercher une personne par son nom"_s; }

QString TekstenFr::VragenstellerZoekMeer(qint32 maximum) const
{
    // The sentence exists in the plural alone, which suits a maximum of two or more. With 50 it
    // starts "Seules les 50 premières personnes".
    return u"Seules les "_s + TekstOpbouw::N0(m_cultuur, maximum)
        + u" premières personnes figurent dans la liste. Saisissez davantage de lettres du nom pour affiner la "
          u"recherche."_s;
}

QString TekstenFr::VragenstellerZoekGeenResultaat() const { return u"Aucune personne ne porte ce nom."_s; }

QString TekstenFr::VragenstellerAllesVoorgesteld() const
{
    return u"Accepter la suggestion pour tous les thèmes horaires sans choix"_s;
}

// Explains why no suggestion was filled in when a file holds a large number of separate charts. It
// also spells out what accepting the suggestion does: reuse an existing person with the same name,
// or else create a new one under that name.
QString TekstenFr::VragenstellerVeelUurhoeken(qint64 aantal) const
{
    // Here too there is no singular form, as the text is about a number too large to prefill.
    return u"Ce fichier contient "_s + TekstOpbouw::N0(m_cultuur, aantal)
        + u" thèmes horaires isolés. Avec un tel nombre, aucune suggestion n'a été préremplie pour chaque thème\u00A0: "
          u"choisissez thème par thème, ou acceptez la suggestion (le même nom qu'une personne existante, sinon une "
          u"nouvelle personne portant ce nom) pour tous les thèmes sans choix."_s;
}

QString TekstenFr::VragenstellerNogTeKiezen(qint64 aantal) const
{
    // The noun and the verb change together, so the whole tail is chosen at once: 1 gives "thème
    // horaire n'a pas encore", 2 gives "thèmes horaires n'ont pas encore". The parentheses are
    // needed because + binds more tightly than the conditional operator.
    return TekstOpbouw::N0(m_cultuur, aantal)
        + (Enkelvoud(aantal) ? u" thème horaire n'a pas encore de choix."_s
                             : u" thèmes horaires n'ont pas encore de choix."_s);
}

// Stored in users' databases and recognised by exact match: never reword.
QString TekstenFr::FictieveVragenstellerNotitieTitel() const { return u"Données de naissance fictives"_s; }

QString TekstenFr::FictieveVragenstellerNotitie() const
{
    // The no-break space before the colon is part of the string. Replacing it with an ordinary
    // space looks the same on screen but yields a different string in an exact comparison.
    return u"Données de naissance fictives\u00A0: cette personne n'a été enregistrée que comme consultant d'un thème "
           u"horaire."_s;
}

QString TekstenFr::Vorige() const { return u"Précédent"_s; }
QString TekstenFr::Volgende() const { return u"Suivant"_s; }
QString TekstenFr::Importeren() const { return u"Importer"_s; }
QString TekstenFr::Sluiten() const { return u"Fermer"_s; }
// The ellipsis is the single character U+2026, not three full stops. By the usual interface
// convention it marks a command that asks for more input before it acts.
QString TekstenFr::Bladeren() const { return u"Parcourir…"_s; }
QString TekstenFr::ZodxInformatieLink() const { return u"À propos du format ZODX"_s; }

QString TekstenFr::ZodxInformatieOpenenMislukt(const QString& adres) const
{
    // The address stands between plain spaces with no punctuation touching it, so it can be
    // selected and copied without picking up a stray full stop.
    return u"Le lien n'a pas pu être ouvert. Ouvrez vous-même "_s + adres + u" dans votre navigateur."_s;
}

QString TekstenFr::ProgrammaUitleg() const
{
    return u"Choisissez le programme dans lequel se trouvent actuellement vos données. Vous savez ainsi tout de suite "
           u"quel fichier chercher, et nous ne considérons que les formats qui vont avec."_s;
}

// Translates a program key into the name shown in the list. Keys are compared exactly and with
// regard to case. The same four keys are tested in ProgrammaToelichting and BestandUitleg, so a
// new key needs a branch in all three.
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
    // An unknown key is not treated as an error: it ends up here, as the choice for someone who
    // does not know the program. A misspelled key would therefore show this text without further
    // notice.
    return u"Je ne sais pas"_s;
}

// Gives the longer explanation that belongs to the name from ProgrammaNaam: what to look for in
// the old program and what its format can carry. Statements about folders and derived charts set
// the reader's expectations for the later steps, so they have to stay in line with what the
// readers of these formats deliver.
QString TekstenFr::ProgrammaToelichting(const QString& sleutel) const
{
    if (sleutel == u"rizivuzida")
        return u"Rizivuzida est le programme d'astrologie pour Windows qui conserve ses données dans un fichier nommé "
               u"Data.mdb. Nous trouvons Data.mdb pour vous\u202F; il se trouve avec vos données personnelles, pas "
               u"dans le dossier d'installation. Les dossiers, les personnes et les thèmes dérivés sont tous repris."_s;
    if (sleutel == u"via-quickchart")
        return u"Solar Fire, Astrolog et Planetdance savent écrire le format Quick*Chart. Cherchez dans votre "
               u"programme Exporter ou Quick*Chart\u202F; vous obtenez un fichier dont le nom se termine par .qck. "
               u"Quick*Chart ne connaît ni dossiers ni thèmes dérivés."_s;
    // Folders and derived charts are described as optional in this format. A file without them is
    // therefore valid, and the text attributes their absence to the exporting program.
    if (sleutel == u"via-zodx")
        return u"C'est ainsi que vous échangez des données entre deux installations de Quenvaris, et avec tout autre "
               u"programme qui exporte le format ZODX. Demandez un export et choisissez ici le fichier obtenu. Outre "
               u"les personnes, le format peut aussi porter des dossiers et des thèmes dérivés, mais c'est "
               u"facultatif\u00A0: ce qui se retrouve réellement dans le fichier dépend de ce que le programme "
               u"d'exportation a rempli. Quenvaris les remplit tous."_s;
    if (sleutel == u"via-aaf")
        return u"L'AAF est pris en charge notamment par Astrolog, SolaNova et AstroWorx, et un site web d'astrologie "
               u"bien connu ne sait exporter que ce format. Cherchez dans votre programme Exporter, Échanger ou AAF. "
               u"Vous obtenez un seul fichier texte avec les personnes et leurs données de naissance. L'AAF ne connaît "
               u"ni dossiers ni thèmes dérivés."_s;
    // The fallback cannot assume a format, so it describes the route for an unknown file:
    // recognition by content first, then assigning columns by hand for plain text or CSV.
    return u"Choisissez alors simplement votre fichier\u202F; nous essayons de reconnaître le format d'après son "
           u"contenu. S'il ne s'agit d'aucun des formats connus mais de texte brut ou de CSV, vous pouvez indiquer "
           u"vous-même ce que signifie chaque colonne. Si même cela échoue, vérifiez si votre programme sait exporter "
           u"au format Quick*Chart, ZODX ou AAF."_s;
}

// Tells the reader where to find or how to make the file, by the same keys as ProgrammaNaam. The
// branches share the promise that the file is merely read, so the reading code must not open the
// source for writing.
QString TekstenFr::BestandUitleg(const QString& sleutel) const
{
    // %APPDATA% is meant to be read literally and typed into Explorer by the user. Nothing here
    // expands it.
    if (sleutel == u"rizivuzida")
        return u"Data.mdb se trouve sous %APPDATA%, dans un dossier qui porte le nom de votre version de Rizivuzida, "
               u"par exemple «\u00A0Rizivuzida voor Windows 7\u00A0». Pas dans le dossier d'installation. Il est "
               u"seulement lu. Le fichier reste intact."_s;
    // The menu names stay in English on purpose, because that program shows them in English
    // whatever its language setting. Translating them would leave the reader searching for items
    // that do not exist.
    if (sleutel == u"via-quickchart")
        return u"Choisissez le fichier .qck que vous avez exporté. Il est seulement lu. Dans Planetdance, cet export "
               u"est bien caché\u00A0: Open → clic droit sur un nom → Application → Import Export → QuickChart. "
               u"Ouvrez-y le menu d'export et choisissez d'abord Export Source (votre base de données Planetdance), "
               u"puis Export Destination (l'endroit où l'enregistrer, avec .qck après le nom du fichier), et cliquez "
               u"sur Execute. Ces éléments de menu restent en anglais même lorsque Planetdance lui-même est dans une "
               u"autre langue (vérifié en 2026)."_s;
    if (sleutel == u"via-zodx")
        return u"Choisissez le fichier .zodx que vous avez reçu. Il est seulement lu."_s;
    // The quoted heading is the label as it appears on the website, so it is not translated
    // either. The no-break spaces keep the guillemets attached to it on a line break.
    if (sleutel == u"via-aaf")
        return u"Choisissez le fichier AAF que vous avez exporté. Il est seulement lu. Vous venez du site web "
               u"d'astrologie qui conserve vos thèmes en ligne\u202F? Le texte AAF se trouve sur votre page de profil "
               u"sous «\u00A0Stored Astro Data\u00A0»\u202F; collez-le d'abord dans un fichier texte et enregistrez "
               u"celui-ci avec l'extension .aaf."_s;
    return u"Choisissez le fichier à partir duquel vous voulez importer\u202F; nous essayons de reconnaître le format "
           u"d'après son contenu. S'il s'agit de texte brut ou de CSV, l'écran suivant vous permet d'indiquer ce que "
           u"signifie chaque colonne. Il est seulement lu."_s;
}

QString TekstenFr::BronWatermerk() const { return u"Chemin du fichier source"_s; }
QString TekstenFr::BronNogGeenBestand() const { return u"Aucun fichier choisi pour l'instant."_s; }

// For content that is neither a known format nor readable text, which ends the attempt with this
// file. Content that does look like text gets BronTekstHerkend instead, which leads on to the
// column step.
QString TekstenFr::BronNietHerkend() const
{
    return u"Ce fichier n'est reconnu comme aucun des formats pris en charge, et il ne ressemble pas non plus à du "
           u"texte lisible."_s;
}

QString TekstenFr::BronRecordTeGroot(qint64 recordMib, qint64 grensMib) const
{
    // Both numbers arrive in whole mebibytes, for which "Mio" is the French symbol; no conversion
    // happens here. A record of 80 against a limit of 64 reads "80 Mio ; la limite est de 64 Mio".
    // Passing bytes would show numbers about a million times too large.
    return u"Ce fichier n'a pas été lu\u00A0: une personne ou un dossier est trop volumineux ("_s
        + TekstOpbouw::Getal(recordMib) + u" Mio\u202F; la limite est de "_s + TekstOpbouw::Getal(grensMib)
        + u" Mio par personne ou par dossier). Rien n'a été importé."_s;
}

// Reports the limit alone, unlike BronRecordTeGroot, which also gives the size that was found.
QString TekstenFr::BronRegelTeGroot(qint64 grensMib) const
{
    return u"Ce fichier n'a pas été lu\u00A0: une ligne est trop longue (la limite est de "_s
        + TekstOpbouw::Getal(grensMib) + u" Mio de texte par ligne). Rien n'a été importé."_s;
}

QString TekstenFr::BronBestandNietLeesbaar(const QString& melding) const
{
    // The message comes last and no full stop is added, so it has to bring its own closing
    // punctuation.
    return u"Impossible de lire le fichier\u00A0: "_s + melding;
}

QString TekstenFr::BronBestandGeheugenTekort() const
{
    return u"Ce fichier ne tient pas dans la mémoire disponible."_s;
}

QString TekstenFr::BronBestandGewijzigd() const
{
    // The text says that nothing was read even though reading had begun. That holds when the
    // caller discards what it had gathered before the change was noticed.
    return u"Le fichier a été modifié pendant sa lecture. Rien n'a été lu. Attendez que le programme qui le met à jour "
           u"ait terminé, puis choisissez à nouveau le fichier."_s;
}

QString TekstenFr::BronWerkbestandNietTeMaken(const QString& melding) const
{
    // Here the message sits in brackets in the middle of the text, and the full stop after the
    // bracket is supplied. A short message without its own full stop reads best in this position.
    return u"Le fichier de travail temporaire n'a pas pu être créé ou écrit ("_s + melding
        + u"). Vérifiez que le disque dispose d'espace libre et que le dossier des fichiers temporaires est accessible "
          u"en écriture. Rien n'a été lu."_s;
}

QString TekstenFr::BronBestandOnverwachteFout(const QString& melding) const
{
    return u"La lecture a échoué de manière inattendue ("_s + melding
        + u"). Rien n'a été importé. Réessayez ou choisissez un autre fichier."_s;
}

// Follows the pattern of BronBestandOnverwachteFout, but the remedy differs: planning takes place
// after reading, so the reader is sent back to the source step.
QString TekstenFr::PlanOnverwachteFout(const QString& melding) const
{
    return u"Le plan d'importation n'a pas pu être établi ("_s + melding
        + u"). Rien n'a été importé. Revenez à l'étape du fichier source et réessayez."_s;
}

QString TekstenFr::BronAutomatischGevondenGekozen(const QString& bronNaam, const QString& pad) const
{
    // The pieces are joined with + and not filled in through QString::arg. A path that happens to
    // contain something like %2 is therefore shown as it is and cannot be taken for a placeholder.
    return u"Ce fichier a été trouvé automatiquement à l'endroit où "_s + bronNaam
        + u" range habituellement ses données\u00A0: "_s + pad
        + u". Ce n'est pas le bon\u202F? Choisissez vous-même un autre fichier."_s;
}

// Worded for a reader who may not expect this program at all: it says why the field was filled in
// and suggests a forgotten installation. BronAutomatischGevondenGekozen is the shorter variant
// that speaks of the program as already familiar.
QString TekstenFr::BronAutomatischGevondenOnbekend(const QString& bronNaam, const QString& pad) const
{
    return u"Un fichier "_s + bronNaam
        + u" se trouvait à son emplacement habituel, il a donc été renseigné ici\u00A0: "_s + pad
        + u". Ce n'est pas celui que vous cherchez, peut-être une ancienne installation que vous aviez oubliée\u202F? "
          u"Choisissez vous-même un autre fichier."_s;
}

QString TekstenFr::BronGevonden(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    // Each of the three counts picks its own noun form, so 1, 0 and 3 give "1 personne, 0 dossier
    // et 3 thèmes dérivés trouvés". The word "trouvés" is plural in both branches because it
    // refers to the whole list and not to the last count.
    return TekstOpbouw::N0(m_cultuur, personen) + (Enkelvoud(personen) ? u" personne, "_s : u" personnes, "_s)
        + TekstOpbouw::N0(m_cultuur, mappen) + (Enkelvoud(mappen) ? u" dossier et "_s : u" dossiers et "_s)
        + TekstOpbouw::N0(m_cultuur, afgeleid)
        + (Enkelvoud(afgeleid) ? u" thème dérivé trouvés"_s : u" thèmes dérivés trouvés"_s);
}

// Begins with a space and an opening bracket and has no full stop, so it is made to be attached
// directly to a preceding count.
QString TekstenFr::BronWaarvanVerweesd(qint32 verweesd) const
{
    return u" (dont "_s + TekstOpbouw::N0(m_cultuur, verweesd)
        + (Enkelvoud(verweesd) ? u" orphelin)"_s : u" orphelins)"_s);
}

QString TekstenFr::BronTekstHerkend() const
{
    return u"Ce fichier ne correspond à aucun des formats fixes connus, mais il ressemble à du texte brut ou à du CSV. "
           u"L'écran suivant vous permet d'indiquer ce que signifie chaque colonne."_s;
}

QString TekstenFr::ToewijzingUitleg() const
{
    return u"Ce fichier n'a pu être associé à aucun format fixe, mais il ressemble à du texte brut. Voici ses "
           u"premières lignes\u202F; indiquez-nous ce que contient chaque colonne, et nous lirons le reste "
           u"nous-mêmes."_s;
}

QString TekstenFr::ToewijzingVoorbeeldKop() const { return u"Voici à quoi ressemble votre fichier"_s; }
QString TekstenFr::ToewijzingTekensetKop() const { return u"Jeu de caractères"_s; }

// One of three texts on the character set, for when it is a guess. It advises "the other option",
// which assumes that the reader chooses between exactly two sets, the ones named by
// ToewijzingTekensetUtf8 and ToewijzingTekensetWindows1252. A third set would need different
// wording.
QString TekstenFr::ToewijzingTekensetAanname(const QString& tekenset) const
{
    return u"Nous supposons qu'il s'agit de "_s + tekenset
        + u"\u202F; ce n'est pas certain. Si un accent ou un tréma ci-dessous semble incorrect, choisissez l'autre "
          u"option."_s;
}

QString TekstenFr::ToewijzingTekensetZeker(const QString& tekenset) const
{
    return u"Reconnu comme "_s + tekenset + u"."_s;
}

// Shows the detected set beside the chosen one, so that someone who overrode the detection can
// still see what to go back to.
QString TekstenFr::ToewijzingTekensetHandmatig(const QString& herkend, const QString& gekozen) const
{
    return u"Nous avons reconnu "_s + herkend + u", mais ce choix est maintenant réglé manuellement sur "_s + gekozen
        + u"."_s;
}

QString TekstenFr::ToewijzingTekensetUtf8() const { return u"UTF-8"_s; }
QString TekstenFr::ToewijzingTekensetWindows1252() const { return u"Windows-1252 (ANSI)"_s; }
QString TekstenFr::ToewijzingScheidingstekenKop() const { return u"Séparateur"_s; }
QString TekstenFr::ToewijzingKomma() const { return u"Virgule"_s; }
QString TekstenFr::ToewijzingPuntkomma() const { return u"Point-virgule"_s; }
QString TekstenFr::ToewijzingTab() const { return u"Tabulation"_s; }
QString TekstenFr::ToewijzingVasteBreedte() const { return u"Largeur fixe"_s; }

QString TekstenFr::ToewijzingVasteBreedteWatermerk() const
{
    // In this example the four columns take 20 + 10 + 8 + 8 = 46 characters and begin at offsets
    // 0, 20, 30 and 38. The widths are lengths, not positions, which ToewijzingVasteBreedteUitleg
    // puts into words.
    return u"Largeurs des colonnes, par exemple 20,10,8,8"_s;
}

QString TekstenFr::ToewijzingVasteBreedteUitleg() const
{
    return u"Indiquez la largeur de chaque colonne en caractères, séparées par une virgule, dans le même ordre que "
           u"dans le fichier."_s;
}

QString TekstenFr::ToewijzingScheidingstekenOnzeker() const
{
    // Uneven column counts are presented as a reason to check, not as an error. A wrong separator
    // can cause them, but so can a single line with a missing field.
    return u"Avec ce séparateur, les lignes ne donnent pas toutes le même nombre de colonnes\u202F; vérifiez les "
           u"lignes d'exemple ci-dessous."_s;
}

QString TekstenFr::ToewijzingKopregelLabel() const
{
    return u"La première ligne est une ligne d'en-tête (noms de colonnes, pas de données)"_s;
}

QString TekstenFr::ToewijzingKopregelToelichting() const
{
    return u"Ceci est une supposition fondée sur la première ligne\u202F; corrigez-la si elle est fausse."_s;
}

// Stands in for a column name when the file has no header line. The number is shown unchanged, so
// the caller decides that the first column is called 1.
QString TekstenFr::ToewijzingKolomZonderKop(qint32 nummer) const { return u"Colonne "_s + TekstOpbouw::Getal(nummer); }

// Names a column's meaning in French. Since the switch has no default, compilers that check enum
// switches can warn when a new kind is added without a text here.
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
    // Reached for a value outside the cases above, and the raw number goes along for the message.
    // The call must not return: nothing follows it, and running off the end of a function that
    // returns a value is undefined behaviour.
    TekstOpbouw::OnbekendeWaarde(u"soort"_s, u"TekstVeldSoort"_s, static_cast<qint32>(soort));
}

QString TekstenFr::ToewijzingOmkerenTekenLabel() const
{
    // Some sources count western longitudes as positive. New York is then written as about 74,
    // where the east-positive convention needs -74; the option turns the sign around.
    return u"Inverser le signe (ouest positif au lieu de la convention de Quenvaris, est positif)"_s;
}

QString TekstenFr::ToewijzingDatumVolgordeKop() const { return u"Ordre de la date"_s; }

QString TekstenFr::ToewijzingDatumEenOvergebleven() const
{
    // A sample value of 25-03 rules out the month coming first, since there is no month 25.
    // Confirmation is still asked because the sample shows part of the file, and later lines may
    // follow another order.
    return u"D'après votre échantillon, un seul ordre reste possible, mais ce n'est pas une garantie pour le reste du "
           u"fichier\u202F; veuillez confirmer le bon ordre."_s;
}

QString TekstenFr::ToewijzingDatumNietTeBepalen() const
{
    // This is the case where several orders fit: 03-04 can be 3 April or March 4. Guessing would
    // give wrong birth dates without a visible error, so the choice is left to the reader.
    return u"Nous ne parvenons pas à déterminer l'ordre à partir de votre fichier\u202F; choisissez vous-même le bon "
           u"ordre ci-dessous."_s;
}

// The remark in brackets names the region or standard that uses the order, as a help for those who
// do not think in terms of day, month and year order.
QString TekstenFr::ToewijzingDatumVolgordeNaam(TekstDatumVolgorde volgorde) const
{
    switch (volgorde) {
    case TekstDatumVolgorde::DagMaandJaar: return u"Jour-mois-année (européen)"_s;
    case TekstDatumVolgorde::MaandDagJaar: return u"Mois-jour-année (américain)"_s;
    case TekstDatumVolgorde::JaarMaandDag: return u"Année-mois-jour (ISO)"_s;
    }
    // As in TekstVeldSoortNaam, an unlisted value ends here and control must not come back.
    TekstOpbouw::OnbekendeWaarde(u"volgorde"_s, u"TekstDatumVolgorde"_s, static_cast<qint32>(volgorde));
}

QString TekstenFr::ToewijzingDatumOnleesbaar() const { return u"illisible"_s; }

QString TekstenFr::ToewijzingAantalPersonen(qint32 aantal) const
{
    // Noun, verb and participle agree as one: "personne est lue" against "personnes sont lues". A
    // count of 0 would take the singular, but ToewijzingGeenPersonen has a fuller text for that
    // situation, with advice.
    return u"Avec cette attribution, "_s + TekstOpbouw::N0(m_cultuur, aantal)
        + (Enkelvoud(aantal) ? u" personne est lue."_s : u" personnes sont lues."_s);
}

QString TekstenFr::ToewijzingGeenPersonen() const
{
    return u"Avec cette attribution, aucune personne ne peut encore être lue. Vérifiez l'attribution des colonnes "
           u"ci-dessus."_s;
}

QString TekstenFr::ToewijzingMeldingenKop() const { return u"Remarques"_s; }

QString TekstenFr::Mappenstructuur() const { return u"Structure des dossiers"_s; }
QString TekstenFr::DoelMapKop() const { return u"Dossier pour les personnes importées"_s; }

QString TekstenFr::GeenMappenUitleg() const
{
    // Explains that a single folder receives everyone because the format has no folders to copy.
    // The remark about moving people later shows that the choice made here is not final.
    return u"Ce format source ne connaît pas de dossiers. Tout le monde se retrouve dans un seul dossier\u202F; vous "
           u"pourrez ensuite déplacer les personnes dans Quenvaris."_s;
}

QString TekstenFr::BoomOvernemen() const { return u"Conserver l'arborescence des dossiers comme dans Rizivuzida"_s; }
QString TekstenFr::OnderEenNieuweMap() const { return u"Tout placer sous un nouveau dossier"_s; }

QString TekstenFr::DiepteUitleg() const
{
    return u"Quenvaris prend en charge des dossiers avec un seul niveau de sous-dossiers. Un dossier englobant devient "
           u"donc lui-même le dossier de premier niveau."_s;
}

QString TekstenFr::AfgeleideMeenemen() const
{
    return u"Importer aussi les thèmes dérivés (révolutions solaires et lunaires, ingrès, harmoniques, directions)"_s;
}

QString TekstenFr::VoorbeeldKop() const { return u"Voici le résultat"_s; }
QString TekstenFr::WaarschuwingenKop() const { return u"Avertissements"_s; }
QString TekstenFr::BestaatAl() const { return u"existe déjà, sera réutilisé"_s; }

// Returns the noun without the number, for a place where the number is shown separately. The same
// count has to be passed here as is displayed, or the two will not agree.
QString TekstenFr::PersonenAchtervoegsel(qint32 aantal) const
{
    return Enkelvoud(aantal) ? u"personne"_s : u"personnes"_s;
}

QString TekstenFr::Samenvatting(qint32 personen, qint32 horoscopen, qint32 radix, qint32 afgeleid,
                                qint32 nieuweMappen) const
{
    // With 2, 5, 2, 3 and 1 this reads "2 personnes · 5 thèmes (2 thèmes natals + 3 dérivés) · 1
    // nouveau dossier". The natal and derived counts are meant to add up to the number of charts;
    // that sum is not checked here. The line has no full stop, which leaves room for the two
    // additions below.
    return TekstOpbouw::N0(m_cultuur, personen) + (Enkelvoud(personen) ? u" personne · "_s : u" personnes · "_s)
        + TekstOpbouw::N0(m_cultuur, horoscopen) + (Enkelvoud(horoscopen) ? u" thème ("_s : u" thèmes ("_s)
        + TekstOpbouw::N0(m_cultuur, radix) + (Enkelvoud(radix) ? u" thème natal + "_s : u" thèmes natals + "_s)
        + TekstOpbouw::N0(m_cultuur, afgeleid) + (Enkelvoud(afgeleid) ? u" dérivé) · "_s : u" dérivés) · "_s)
        + TekstOpbouw::N0(m_cultuur, nieuweMappen)
        + (Enkelvoud(nieuweMappen) ? u" nouveau dossier"_s : u" nouveaux dossiers"_s);
}

// Belongs directly behind Samenvatting: the comma continues its folder count, as in "1 nouveau
// dossier, 2 réutilisés". Placed after SamenvattingBerekend, "réutilisés" would seem to refer to
// the calculated moments.
QString TekstenFr::SamenvattingHergebruikt(qint32 hergebruikt) const
{
    return u", "_s + TekstOpbouw::N0(m_cultuur, hergebruikt)
        + (Enkelvoud(hergebruikt) ? u" réutilisé"_s : u" réutilisés"_s);
}

// Opens with the same middle dot that separates the parts of Samenvatting, so it adds a new item
// instead of qualifying the previous one.
QString TekstenFr::SamenvattingBerekend(qint32 berekend) const
{
    return u" · "_s + TekstOpbouw::N0(m_cultuur, berekend)
        + (Enkelvoud(berekend) ? u" moment calculé ici"_s : u" moments calculés ici"_s);
}

QString TekstenFr::DoelUitleg() const
{
    return u"Les données sont ajoutées à la base de données de Quenvaris. Les personnes et les dossiers existants "
           u"restent en place."_s;
}

QString TekstenFr::DoelWatermerk() const { return u"Chemin vers astrologie.db"_s; }

QString TekstenFr::DoelGeschikt() const
{
    return u"La base de données convient. Une sauvegarde sera d'abord faite automatiquement."_s;
}

QString TekstenFr::DoelWordtAangemaakt(const QString& pad) const
{
    // States both that a new database will be made and that no backup follows, with the reason.
    // Without that, the missing backup would seem to contradict the promise in DoelGeschikt.
    return u"Aucune base de données n'a encore été trouvée à ce chemin. Une nouvelle base de données vide sera créée à "
           u"l'emplacement\u00A0: "_s
        + pad + u". Aucune sauvegarde n'est faite. Une base de données vide n'a encore rien à protéger."_s;
}

QString TekstenFr::QuenvarisDraaitNiet() const
{
    return u"Quenvaris n'est pas en cours d'exécution\u00A0: vous pouvez continuer."_s;
}

QString TekstenFr::TijdensImportGeslotenUitleg() const
{
    return u"Quenvaris ne peut pas être ouvert pendant l'importation. C'est voulu\u00A0: la même base de données est "
           u"en cours d'écriture."_s;
}

QString TekstenFr::OpnieuwControleren() const { return u"Vérifier à nouveau"_s; }

// Explains why the import may not start, given the result of trying to keep the main program
// closed. The process name is used in one case and ignored in the others.
QString TekstenFr::SlotToelichting(SlotUitkomst uitkomst, const QString& procesNaam) const
{
    switch (uitkomst) {
    // Success has nothing to explain, so the text is empty. A caller can take an empty result to
    // mean that no message is needed.
    case SlotUitkomst::Verkregen: return {};
    case SlotUitkomst::QuenvarisDraait:
        return u"Quenvaris est en cours d'exécution. Fermez le programme et réessayez\u00A0: importer pendant que la "
               u"base de données est utilisée n'est pas sûr."_s;
    // The name of the process is quoted so that the reader can look it up in a task list, which
    // helps when no window of the program is visible.
    case SlotUitkomst::QuenvarisProcesGevonden:
        return u"Un processus nommé «\u00A0"_s + procesNaam
            + u"\u00A0» est en cours d'exécution. Fermez Quenvaris et réessayez."_s;
    // No cause is known at this point, so an empty one is passed and SlotNietNagegaan closes the
    // sentence with a full stop.
    case SlotUitkomst::NietNagegaan: return SlotNietNagegaan(QString());
    case SlotUitkomst::AndereImport:
        return u"Une autre importation est déjà en cours, dans une autre fenêtre de ce programme. Une seule importation à "
               u"la fois peut tenir Quenvaris fermé\u00A0: attendez qu'elle soit terminée et réessayez."_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"SlotUitkomst"_s, static_cast<qint32>(uitkomst));
}

// Builds the sentence from the kind and the fields of the exception, not from the exception's own
// message, which keeps the text in French. The fields that matter depend on the kind: a path, a
// table, column names or two version numbers.
QString TekstenFr::DoelDatabaseFoutRegel(const DoelDatabaseFoutException& fout) const
{
    switch (fout.Soort()) {
    case DoelDatabaseFoutSoort::NietGevonden:
        // The path is optional. With value_or a missing path leaves a gap in the sentence, where
        // calling value() would throw a second exception while the first is being reported.
        return u"Aucune base de données n'a été trouvée à l'emplacement "_s + fout.Pad().value_or(QString()) + u"."_s;
    case DoelDatabaseFoutSoort::OnbekendSchema:
        // Shows the version found first and the expected one second. The reader needs both to tell
        // which of the two programs is behind.
        return u"La base de données a la version de schéma "_s + TekstOpbouw::Getal(fout.GevondenVersie())
            + u"\u202F; ce programme d'importation est conçu pour la version "_s
            + TekstOpbouw::Getal(fout.VerwachteVersie())
            + u". Mettez à jour Quenvaris ou le programme d'importation\u00A0: importer avec un schéma inconnu n'est "
              u"pas sûr."_s;
    case DoelDatabaseFoutSoort::TabelOntbreekt:
        return u"La table «\u00A0"_s + fout.Tabel().value_or(QString())
            + u"\u00A0» est absente. S'agit-il vraiment d'une base de données Quenvaris\u202F?"_s;
    case DoelDatabaseFoutSoort::KolommenOntbreken:
        // The missing columns are listed in one message, so several gaps do not have to be
        // discovered one attempt at a time. The wording "la ou les colonnes" fits one name as well
        // as several.
        return u"Il manque à la table «\u00A0"_s + fout.Tabel().value_or(QString()) + u"\u00A0» la ou les colonnes "_s
            + fout.Kolommen().join(u", "_s)
            + u". Le schéma de Quenvaris a changé\u202F; mettez à jour le programme d'importation."_s;
    case DoelDatabaseFoutSoort::AlleenLezen:
        return u"La base de données à l'emplacement "_s + fout.Pad().value_or(QString())
            + u" est en lecture seule, rien ne peut donc y être importé. Rendez le fichier accessible en écriture "
              u"et réessayez."_s;
    case DoelDatabaseFoutSoort::MapAlleenLezen:
        // For this kind the path has to be the folder, while for the others it is the database
        // itself. SQLite creates its journal beside the database, so a writable file in a
        // read-only folder still cannot be changed.
        return u"Impossible d'écrire dans le dossier "_s + fout.Pad().value_or(QString())
            + u". Pendant l'importation, un fichier journal est créé à côté de la base de données\u202F; le "
              u"dossier doit donc être accessible en écriture. Rendez le dossier accessible en écriture et "
              u"réessayez."_s;
    case DoelDatabaseFoutSoort::Vergrendeld:
        // This concerns a lock held by another program and not file permissions, so the advice is
        // to close that program instead of changing access rights.
        return u"Un autre programme verrouille en écriture la base de données à l'emplacement "_s
            + fout.Pad().value_or(QString()) + u". Fermez ce programme et réessayez."_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"fout"_s, u"DoelDatabaseFoutSoort"_s, static_cast<qint32>(fout.Soort()));
}

QString TekstenFr::ImportVoltooid(qint32 personen, qint32 horoscopen, qint32 mappen,
                                  const std::optional<QString>& backupPad) const
{
    // As in BronGevonden, the participle is plural in both branches because it covers people,
    // charts and folders together. The ending depends on the backup path: having none is taken to
    // mean that the database was new, so the path must not be left out for other reasons. The path
    // is dereferenced solely in the branch where it exists.
    return TekstOpbouw::N0(m_cultuur, personen) + (Enkelvoud(personen) ? u" personne, "_s : u" personnes, "_s)
        + TekstOpbouw::N0(m_cultuur, horoscopen) + (Enkelvoud(horoscopen) ? u" thème et "_s : u" thèmes et "_s)
        + TekstOpbouw::N0(m_cultuur, mappen)
        + (Enkelvoud(mappen) ? u" nouveau dossier importés."_s : u" nouveaux dossiers importés."_s)
        + (backupPad ? u" Sauvegarde\u00A0: "_s + *backupPad
                     : u" Une nouvelle base de données a été créée\u202F; il n'y avait encore rien à sauvegarder."_s);
}

QString TekstenFr::AanmakenMislukt(const QString& pad, const QString& melding) const
{
    // Combines two facts, that there was no database and that making one failed, so the reader
    // does not take this for damage to existing data.
    return u"Aucune base de données Quenvaris existante n'a été trouvée à l'emplacement "_s + pad
        + u", et il n'a pas été possible d'en créer une nouvelle. "_s + melding;
}

QString TekstenFr::BackupMislukt(const QString& melding) const
{
    // The backup comes before the writing, so a failure here leaves the database as it was, and
    // the text can promise that nothing was imported.
    return u"La sauvegarde n'a pas pu être faite, rien n'a donc été importé. "_s + melding;
}

QString TekstenFr::SchrijvenMislukt(const QString& melding, const std::optional<QString>& backupPad) const
{
    // The claim that the database is unchanged rests on a complete rollback. Use this text after
    // the write has been undone, not while its outcome is still open.
    QString tekst = u"L'écriture a échoué et a été entièrement annulée\u202F; la base de données est inchangée. "_s
        + melding;
    // Has its own sentence instead of BackupNogBeschikbaar, because after a failed write the
    // backup is offered as a remedy should something look wrong. The space at the start separates
    // it from the message, which ends with its own punctuation.
    if (backupPad)
        tekst += u" Si quelque chose semble encore incorrect, la sauvegarde est disponible à l'emplacement "_s
            + *backupPad + u"."_s;
    return tekst;
}

QString TekstenFr::ImportGeannuleerd(const std::optional<QString>& backupPad) const
{
    // Cancelling is not a failure, so there is no technical message, merely the assurance that
    // everything was put back and the backup sentence if there is one.
    return u"L'importation a été annulée et tout a été remis en l'état\u202F; la base de données est inchangée."_s
        + BackupNogBeschikbaar(backupPad);
}

QString TekstenFr::SchijfruimteTekort(SchijfRol rol, const QString& pad, qint64 nodig, qint64 vrij) const
{
    // Both openings end with the bracket in which the path is placed, so the rest of the sentence
    // serves both roles. A role other than the temporary work file gets the database wording.
    // Needed and free space are in bytes and pass through Grootte.
    return (rol == SchijfRol::Werkbestand
                ? u"L'espace disque libre est insuffisant pour le fichier de travail temporaire ("_s
                : u"L'espace disque libre est insuffisant pour la base de données ("_s)
        + pad + u")\u00A0: il faut "_s + Grootte(nodig, m_cultuur) + u", alors que l'espace libre n'est que de "_s
        + Grootte(vrij, m_cultuur) + u". Libérez de l'espace et réessayez\u202F; rien n'a été importé."_s;
}

// Takes the free space first and the needed space second, the reverse of SchijfruimteTekort. Both
// are plain qint64 values, so swapping them compiles without complaint and shows the two figures
// the wrong way round.
QString TekstenFr::DoelVrijeRuimte(qint64 vrij, qint64 nodig) const
{
    return u"Espace libre sur le disque de la base de données\u00A0: "_s + Grootte(vrij, m_cultuur)
        + u". Espace nécessaire pour cette importation\u00A0: "_s + Grootte(nodig, m_cultuur) + u"."_s;
}

QString TekstenFr::SchijfVolTijdensSchrijven(const std::optional<QString>& backupPad, SchijfRol rol) const
{
    // The work file may be on a different disk from the database, so its variant says which disk
    // has to be cleared. Both variants end in a full stop, as the backup sentence added afterwards
    // expects.
    return (rol == SchijfRol::Werkbestand
                ? u"Le disque contenant le fichier de travail temporaire de l'importation s'est rempli pendant "
                  u"l'écriture. L'écriture a été entièrement annulée\u202F; la base de données est inchangée. Libérez "
                  u"de l'espace sur ce disque et réessayez."_s
                : u"Le disque s'est rempli pendant l'écriture. L'écriture a été entièrement annulée\u202F; la base de "
                  u"données est inchangée. Libérez de l'espace et réessayez."_s)
        + BackupNogBeschikbaar(backupPad);
}

QString TekstenFr::SlotNietNagegaan(const QString& oorzaak) const
{
    // The sentence is kept without its ending because two are possible: a full stop when the cause
    // is unknown, or a colon followed by the cause. A cause that is passed in supplies its own
    // punctuation.
    const QString zin = u"Impossible de vérifier si Quenvaris est en cours d'exécution"_s;
    return oorzaak.isEmpty() ? zin + u'.' : zin + u"\u00A0: "_s + oorzaak;
}

QString TekstenFr::Annuleren() const { return u"Annuler"_s; }
QString TekstenFr::BezigLezen() const { return u"Lecture du fichier…"_s; }
QString TekstenFr::BezigVerkennen() const { return u"Exploration du fichier texte…"_s; }
QString TekstenFr::BezigVoorvertonen() const { return u"Préparation de l'aperçu…"_s; }
QString TekstenFr::BezigPlannen() const { return u"Préparation du plan d'importation…"_s; }
QString TekstenFr::BezigToekennen() const { return u"Préparation…"_s; }
QString TekstenFr::BezigSchrijven() const { return u"Écriture…"_s; }

QString TekstenFr::VoortgangPersonen(qint64 gedaan, qint64 totaal) const
{
    // The noun follows the total and not the number done, so the first step of a large import
    // reads "1 sur 200 personnes". The noun therefore stays the same while the counter runs.
    return TekstOpbouw::N0(m_cultuur, gedaan) + u" sur "_s + TekstOpbouw::N0(m_cultuur, totaal)
        + (Enkelvoud(totaal) ? u" personne"_s : u" personnes"_s);
}

QString TekstenFr::BronLezenGeannuleerd() const
{
    return u"La lecture a été annulée. Choisissez à nouveau le fichier pour continuer."_s;
}

QString TekstenFr::PlanGeannuleerd() const
{
    // Cancelling the analysis leaves the reader on the same step without a plan. The text names
    // the two ways forward, as changing a setting is what starts the analysis again.
    return u"L'analyse a été annulée. Modifiez un réglage pour relancer l'analyse, ou revenez en arrière."_s;
}

QString TekstenFr::BezigMetImporteren() const { return u"Importation en cours…"_s; }

QString TekstenFr::BezigUitleg() const
{
    // Writing in a single step is what lets the failure and cancel texts claim that everything was
    // undone. The two statements depend on each other.
    return u"Une sauvegarde est d'abord faite, puis tout est écrit en une seule étape."_s;
}

// Closing the window during an import is postponed, not refused. This text and the two after it
// tell the reader what is being waited for, so that the window does not seem to hang.
QString TekstenFr::SluitWachtOpImport() const
{
    return u"La fenêtre se fermera dès que l'importation sera terminée ou annulée."_s;
}

QString TekstenFr::SluitWachtOpRapport() const
{
    return u"La fenêtre se fermera dès que le rapport aura été enregistré ou que l'enregistrement aura été annulé."_s;
}

QString TekstenFr::SluitWachtOpWerk() const { return u"La fenêtre se fermera dès que le travail sera arrêté."_s; }

QString TekstenFr::RapportOpslaan() const { return u"Enregistrer le rapport…"_s; }

QString TekstenFr::RapportTitel(const QDateTime& moment) const
{
    // In Qt's format dddd and MMMM give the full names of day and month, here in French through
    // m_cultuur, and HH is a two-digit hour on the 24-hour clock: five past nine in the evening is
    // 21:05. The moment is printed in its own time zone, without conversion.
    return u"Importation\u00A0: "_s + m_cultuur.toString(moment, u"dddd d MMMM yyyy, HH:mm"_s);
}

QString TekstenFr::RapportBron() const { return u"Source"_s; }
QString TekstenFr::RapportDoel() const { return u"Cible"_s; }
QString TekstenFr::RapportUitkomst() const { return u"Résultat"_s; }

// Short labels for the outcome, without a full stop, where other methods give the complete
// explanation. UitkomstSlotNaam borrows one of them, so rewording that case changes both places.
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

// Headings such as this one are written in capitals in the text itself, accents included, and not
// converted later.
QString TekstenFr::RapportAangemaakt() const { return u"CRÉÉ"_s; }
QString TekstenFr::RapportNieuweMappen() const { return u"nouveaux dossiers"_s; }
QString TekstenFr::RapportPersonen() const { return u"personnes"_s; }
QString TekstenFr::RapportHoroscopen() const { return u"thèmes"_s; }
QString TekstenFr::RapportBackup() const { return u"SAUVEGARDE"_s; }

QString TekstenFr::RapportBackupUitleg() const
{
    return u"Restauration via Fichier → Sauvegarde et restauration dans Quenvaris."_s;
}

QString TekstenFr::RapportWaarschuwingen(qint32 aantal) const
{
    // The number in brackets follows a plural heading that does not vary, so no choice between
    // singular and plural is needed.
    return u"AVERTISSEMENTS ("_s + TekstOpbouw::N0(m_cultuur, aantal) + u")"_s;
}

QString TekstenFr::RapportMeldingenAfgekapt(qint32 getoond, qint64 totaal) const
{
    // With 200 shown out of 1250, the remainder is 1050. The subtraction is done in 64 bits
    // because the total is. The text is meant for a total above the number shown; if they were
    // equal it would announce 0 further messages.
    const qint64 rest = totaal - getoond;
    // Ends with the full total, not the remainder, because the saved report is said to hold the
    // complete list. The quoted button name repeats RapportOpslaan without its ellipsis, so the
    // two have to be renamed together.
    return u"  … et "_s + TekstOpbouw::N0(m_cultuur, rest)
        + (Enkelvoud(rest) ? u" autre message"_s : u" autres messages"_s)
        + u". Choisissez «\u00A0Enregistrer le rapport\u00A0» pour obtenir les "_s + TekstOpbouw::N0(m_cultuur, totaal)
        + u" messages dans un fichier."_s;
}

QString TekstenFr::OnverwachteFout() const
{
    return u"Un problème inattendu est survenu et l'importation a été interrompue."_s;
}

// The title speaks of a source file in general, and RizivuzidaDatabase likewise describes the
// supported source files, since several formats can be chosen in the same dialog.
QString TekstenFr::KiesRizivuzidaBestand() const { return u"Choisissez le fichier source"_s; }
QString TekstenFr::KiesDatabase() const { return u"Choisissez la base de données Quenvaris"_s; }
QString TekstenFr::RizivuzidaDatabase() const { return u"Fichiers source pris en charge"_s; }
QString TekstenFr::QuenvarisDatabase() const { return u"Base de données Quenvaris"_s; }
QString TekstenFr::AlleBestanden() const { return u"Tous les fichiers"_s; }
QString TekstenFr::Tekstbestand() const { return u"Fichier texte"_s; }

// The wording per kind of message lives in MeldingRegelsFr, and these three pass their argument on
// unchanged. No locale goes along, so number formatting there does not depend on m_cultuur.
QString TekstenFr::MeldingRegel(const Melding& melding) const { return MeldingRegelsFr::Regel(melding); }
QString TekstenFr::MeldingSoortNaam(MeldingSoort soort) const { return MeldingRegelsFr::SoortNaam(soort); }
QString TekstenFr::MeldingNaam(const Melding& melding) const { return MeldingRegelsFr::Naam(melding); }

QString TekstenFr::BezigRapportOpslaan() const { return u"Enregistrement du rapport…"_s; }

QString TekstenFr::RapportOpslaanMislukt(const QString& melding) const
{
    return u"Le rapport n'a pas pu être enregistré\u00A0: "_s + melding;
}

QString TekstenFr::RapportIntegriteit() const { return u"Intégrité"_s; }

// Reports damage that was found after the import had been written. Unlike the failure texts above,
// it cannot say that the database is unchanged, so it concentrates on what the reader should do
// next.
QString TekstenFr::IntegriteitNietInOrde(const QStringList& bevindingen, const std::optional<QString>& backupPad) const
{
    QString tekst = u"Attention\u00A0: la vérification d'intégrité après l'importation a trouvé des "
        u"erreurs dans la base de données\u00A0:"_s;
    // Each finding gets its own line with a dash. An empty list would leave the introduction
    // directly above the advice, so the text is meant for at least one finding.
    for (const QString& bevinding : bevindingen)
        tekst += u"\n- "_s + bevinding;
    // With a backup the advice is to restore it. Without one the database was created by this
    // import, so there is no earlier state to return to, and the reader is asked to have it
    // checked before the main program opens it.
    return tekst + u"\n"_s
        + (backupPad ? u"L'importation a bien été écrite. Ne démarrez pas Quenvaris et restaurez la "
            u"sauvegarde faite avant l'importation\u00A0: "_s + *backupPad + u"."_s
                     : u"Il n'y a pas de sauvegarde\u00A0: la base de données a été créée pour cette "
                         u"importation. Ne démarrez pas Quenvaris avant que la base de données ait été vérifiée."_s);
}

// For a check that could not be completed, which says nothing about the database itself. A check
// that did find a problem is worded by DoelDatabaseFoutRegel.
QString TekstenFr::DoelControleMislukt(const QString& melding) const
{
    return u"La base de données n'a pas pu être vérifiée\u00A0: "_s + melding;
}

// Not knowing the free space is kept apart from having too little of it, for which
// SchijfruimteTekort gives the amounts.
QString TekstenFr::RuimteControleMislukt(const QString& melding) const
{
    return u"L'espace disque libre n'a pas pu être déterminé\u00A0: "_s + melding;
}

// Failures a user reads.

QString TekstenFr::FoutUitlegTekst(const FoutUitleg& uitleg) const
{
    // SQLite's own message stays as SQLite words it, in brackets after the sentence.
    const auto metDetail = [&uitleg](const QString& zin) {
        // The sentence has to be passed without a full stop, since the ending depends on the
        // detail: either a full stop at once or the bracketed message followed by one. Capturing
        // by reference is fine because the lambda does not outlive this call.
        return uitleg.Detail.isEmpty() ? zin + u'.' : zin + u" (SQLite\u00A0: "_s + uitleg.Detail + u")."_s;
    };
    // The meaning of Detail changes with the reason: a byte position, a path, a format name, a
    // duplicated name or a message from SQLite. Code that fills it has to follow the case here, or
    // the sentence will make no sense.
    switch (uitleg.Reden) {
    case FoutReden::ZodxGeenJson: {
        // Sentence and advice are kept apart because the position of the error goes between them.
        const QString zin = u"Le fichier .zodx n'a pas pu être lu\u00A0: ce n'est pas du JSON valide"_s;
        const QString raad = u" Le fichier est peut-être tronqué ou endommagé."_s;
        // With a detail of 4096 the middle reads "(erreur à l'octet 4096)." and the advice
        // follows. Without a position, the sentence simply ends before the advice.
        return uitleg.Detail.isEmpty() ? zin + u'.' + raad : zin + u" (erreur à l'octet "_s + uitleg.Detail + u")."_s + raad;
    }
    case FoutReden::ZodxGeenUtf8: return u"Le fichier .zodx n'a pas pu être lu\u00A0: le texte n'est pas de l'UTF-8 valide."_s;
    case FoutReden::GeenGewoonBestand: return u"Ce n'est pas un fichier ordinaire (un dossier, par exemple)."_s;
    case FoutReden::GeenAafRecords: return u"Ce fichier ne contient aucun enregistrement AAF."_s;
    case FoutReden::GeenQuickchartRegels: return u"Ce fichier ne contient aucune ligne Quick*Chart utilisable."_s;
    // No full stop follows the path, so none can be mistaken for a part of the file name.
    case FoutReden::BestandNietGevonden: return u"Fichier introuvable\u00A0: "_s + uitleg.Detail;
    case FoutReden::GeenDatabase: return metDetail(u"Ce fichier n'est pas une base de données"_s);
    case FoutReden::DatabaseBeschadigd: return metDetail(u"La base de données est endommagée"_s);
    case FoutReden::DatabaseBezet: return metDetail(u"La base de données est occupée\u00A0: un autre programme l'utilise"_s);
    case FoutReden::DatabaseNietTeOpenen: return metDetail(u"La base de données n'a pas pu être ouverte"_s);
    case FoutReden::DatabaseFout: return metDetail(u"La base de données signale une erreur"_s);
    // Reading a source file, its exchange header, and failures of no known kind.
    case FoutReden::GeenLeestoegang: return u"La lecture du fichier a été refusée ("_s + uitleg.Detail + u")."_s;
    // The detail is placed in brackets without a test for emptiness, as in the case before it, so
    // both reasons need a detail to avoid empty brackets.
    case FoutReden::BestandLeesFout: return u"Le système n'a pas pu lire le fichier ("_s + uitleg.Detail + u")."_s;
    case FoutReden::ZodxWortelGeenObject:
        return u"Ce n'est pas un fichier .zodx\u00A0: la racine du document n'est pas un objet."_s;
    case FoutReden::ZodxFormatOntbreekt:
        return u"Ce n'est pas un fichier .zodx\u00A0: «\u00A0format\u00A0» manque ou n'est pas un texte."_s;
    case FoutReden::ZodxAnderFormaat: return u"Ce n'est pas un fichier .zodx (format='"_s + uitleg.Detail + u"')."_s;
    // Covers a missing version as well as one of the wrong kind: 0, 1.5 or a version written as
    // text all fail the demand for a whole number from 1 upwards.
    case FoutReden::ZodxVersieOngeldig:
        return u"Le fichier .zodx n'a pas pu être lu\u00A0: «\u00A0version\u00A0» manque ou n'est pas un nombre entier "
               u"à partir de 1."_s;
    case FoutReden::ZodxSubjectsOntbreekt:
        return u"Le fichier .zodx n'a pas pu être lu\u00A0: «\u00A0subjects\u00A0» manque ou n'est pas une liste."_s;
    // Mentions a wrong type alone, whereas the case for "subjects" also mentions absence. That
    // matches the explanation in ProgrammaToelichting that folders are optional.
    case FoutReden::ZodxFoldersGeenLijst:
        return u"Le fichier .zodx n'a pas pu être lu\u00A0: «\u00A0folders\u00A0» n'est pas une liste."_s;
    // JSON parsers differ in which of two equal names they keep, so the meaning of such an object
    // is not certain. The repeated name is quoted to make it easy to find in the file.
    case FoutReden::ZodxDubbeleNaam:
        return u"Le fichier .zodx n'a pas pu être lu\u00A0: le nom «\u00A0"_s + uitleg.Detail
            + u"\u00A0» figure deux fois dans un même objet."_s;
    // A technical message of its own stands alone, as it did.
    case FoutReden::Onverwacht:
        return uitleg.Detail.isEmpty() ? u"Une erreur interne s'est produite dans ce programme."_s : uitleg.Detail;
    }
    TekstOpbouw::OnbekendeWaarde(u"reden"_s, u"FoutReden"_s, static_cast<qint32>(uitleg.Reden));
}

// Gives the short label for a result that SlotToelichting explains at length. Success is empty in
// both methods.
QString TekstenFr::UitkomstSlotNaam(SlotUitkomst uitkomst) const
{
    switch (uitkomst) {
    case SlotUitkomst::Verkregen: return {};
    case SlotUitkomst::QuenvarisDraait:
    // Both ways of noticing that the main program is running get the same label, taken from
    // UitkomstNaam so that the wording cannot drift apart.
    case SlotUitkomst::QuenvarisProcesGevonden: return UitkomstNaam(ImportUitkomst::QuenvarisDraait);
    case SlotUitkomst::AndereImport: return u"Une autre importation est en cours"_s;
    // The same words appear in SlotNietNagegaan, which adds punctuation; here they are a label and
    // have none. A change in one has to be repeated in the other.
    case SlotUitkomst::NietNagegaan: return u"Impossible de vérifier si Quenvaris est en cours d'exécution"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"SlotUitkomst"_s, static_cast<qint32>(uitkomst));
}

QString TekstenFr::DoelOverzicht(qint32 nieuwePersonen, qint64 horoscopen, qint32 nieuweMappen,
                                 qint32 hergebruikteMappen, qint32 bestaandePersonen) const
{
    // With 3 new people, 7 charts, 1 new folder, 2 reused folders and 1 known person the result is
    // "Cette importation écrira 3 nouvelles personnes · 7 thèmes · 1 nouveau dossier, 2
    // réutilisés. 1 personne est déjà dans la base de données et sera ignorée."
    QString tekst = u"Cette importation écrira "_s + TekstOpbouw::Getal(nieuwePersonen)
        + (Enkelvoud(nieuwePersonen) ? u" nouvelle personne · "_s : u" nouvelles personnes · "_s)
        + TekstOpbouw::Getal(horoscopen) + (Enkelvoud(horoscopen) ? u" thème · "_s : u" thèmes · "_s)
        + TekstOpbouw::Getal(nieuweMappen)
        + (Enkelvoud(nieuweMappen) ? u" nouveau dossier"_s : u" nouveaux dossiers"_s);
    // Reused folders are left out at zero. The comma ties them to the folder count just before, so
    // this has to run before the full stop is added.
    if (hergebruikteMappen > 0)
        tekst += u", "_s + TekstOpbouw::Getal(hergebruikteMappen)
            + (Enkelvoud(hergebruikteMappen) ? u" réutilisé"_s : u" réutilisés"_s);
    tekst += u"."_s;
    // People who are already present form a separate sentence after the full stop, because they
    // are skipped and do not belong to what will be written. At zero the sentence is omitted.
    if (bestaandePersonen > 0)
        tekst += u" "_s + TekstOpbouw::Getal(bestaandePersonen)
            + (Enkelvoud(bestaandePersonen) ? u" personne est déjà dans la base de données et sera ignorée."_s
                                            : u" personnes sont déjà dans la base de données et seront ignorées."_s);
    return tekst;
}

QString TekstenFr::DoelMogelijkInBeveiligdeMappen(qint32 aantal) const
{
    // The wording stays at "perhaps" because the import does not look inside protected folders and
    // so cannot establish whether these people are there. The reader is warned of possible
    // duplicates.
    return TekstOpbouw::Getal(aantal)
        + (Enkelvoud(aantal) ? u" personne se trouve peut-être déjà dans des dossiers protégés"_s
                             : u" personnes se trouvent peut-être déjà dans des dossiers protégés"_s)
        + u"\u00A0: l'importation ne regarde pas dans un dossier protégé."_s;
}

// A protected folder cannot receive the imported people, so a new one with the same name is made
// beside it. The text prepares the reader for two folders that look alike.
QString TekstenFr::DoelMappenNaastBeveiligde(qint32 aantal) const
{
    return TekstOpbouw::Getal(aantal)
        + (Enkelvoud(aantal) ? u" nouveau dossier prend le nom d'un dossier protégé voisin"_s
                             : u" nouveaux dossiers prennent le nom d'un dossier protégé voisin"_s)
        + u"\u00A0: l'importation ne peut pas utiliser un dossier protégé, deux dossiers se ressembleront donc."_s;
}

// The mapping step: why no person can be read.

QString TekstenFr::ToewijzingKolommenOntbreken(const QStringList& soorten) const
{
    QStringList namen;
    // The names go into the sentence as they are, so the caller passes readable French names, not
    // internal ones. Two missing kinds become "« Latitude », « Longitude »".
    for (const QString& soort : soorten)
        namen.append(u"«\u00A0"_s + soort + u"\u00A0»"_s);
    // Needs at least one name, as an empty list would leave nothing after "attribuée à". The
    // second sentence gives the rule behind it: a person needs a date, a latitude and a longitude.
    return u"Aucune colonne n'est attribuée à "_s + namen.join(u", "_s)
        + u". Une personne n'est lue qu'avec une date de naissance, une latitude et une longitude."_s;
}

// For the next obstacle after ToewijzingKolommenOntbreken: the columns may be assigned, but no
// single row has the three values readable together. A row with just two of them does not count.
QString TekstenFr::ToewijzingGeenLeesbareRij() const
{
    return u"Aucune ligne n'a une date de naissance, une latitude et une longitude toutes lisibles."_s;
}

// Concerns fixed-width files whose list of widths cannot be understood. No columns exist until
// that is solved, so the advice about assigning them would not help yet.
QString TekstenFr::ToewijzingKolombreedtesOnleesbaar() const
{
    return u"Les largeurs de colonnes ne peuvent pas être lues, il n'y a donc pas encore de colonnes."_s;
}

// The target step while its checks run.
QString TekstenFr::DoelWordtGecontroleerd() const
{
    return u"Vérification de la base de données…"_s;
}

} // namespace Kern
