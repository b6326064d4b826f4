/*
 * Writes the JSON text in one forward pass through a single writer: a fixed header, the folder
 * list, then subjects appended until the output is large enough. No clock or random value enters,
 * so the content depends on the requested size alone. Later parts refer back to earlier ones:
 * subjects to folder ids, derived charts to the first chart of their own subject.
 */
#pragma once

// The generated ZODX document that the benchmarks of the JSON and exchange
// readers share, so their figures are over the same bytes.

#include "basis/JsonSchrijver.h"

#include <QByteArray>
#include <QString>

namespace Kern::Bench {

// A ZODX document as this system writes it, of at least `bytes` bytes: folders,
// then subjects with a radix and a few derived charts, notes and names with
// escaped characters.
inline QByteArray MaakDocument(qint64 bytes)
{
    JsonSchrijver s(JsonOpmaak::Ingesprongen);
    s.BeginObject();
    s.Naam(u"format");
    s.Tekst(u"zodx");
    s.Naam(u"version");
    s.Getal(qint64{1});
    s.Naam(u"generatedAt");
    // A fixed moment instead of the current time keeps the bytes equal between runs.
    s.OnbewerkteTekst(u"2026-12-17T02:00:00+00:00");
    s.Naam(u"folders");
    s.BeginLijst();
    // Ids run from 1 to 100; the folderId formula below relies on that range.
    for (qint64 map = 1; map <= 100; ++map) {
        s.BeginObject();
        s.Naam(u"id");
        s.Getal(map);
        s.Naam(u"name");
        s.Tekst(QStringLiteral("Map %1").arg(map));
        s.EindObject();
    }
    s.EindLijst();
    s.Naam(u"subjects");
    s.BeginLijst();
    // The size is tested only before a subject starts, so the last one is always complete and the
    // result runs somewhat past `bytes`. If the header and folders already reach that size, the
    // list stays empty.
    for (qint64 id = 1; s.Uitvoer().size() < bytes; ++id) {
        s.BeginObject();
        s.Naam(u"id");
        s.Getal(id);
        s.Naam(u"displayName");
        s.Tekst(QString::fromUtf16(u"Zoë Müller-Ørsted ") + QString::number(id));
        s.Naam(u"givenName");
        s.Tekst(QString::fromUtf16(u"Zoë"));
        s.Naam(u"familyName");
        s.Tekst(QStringLiteral("van der Vries"));
        s.Naam(u"folderId");
        // Stays within 1 to 100, so the folder exists: id 1 gives 2, id 99 gives 100, id 100 gives
        // 1.
        s.Getal(1 + id % 100);
        s.Naam(u"charts");
        s.BeginLijst();
        for (qint64 volgnummer = 0; volgnummer < 3; ++volgnummer) {
            s.BeginObject();
            s.Naam(u"sequence");
            s.Getal(volgnummer);
            s.Naam(u"time");
            s.BeginObject();
            s.Naam(u"utc");
            s.OnbewerkteTekst(u"1984-06-01T09:15:00+00:00");
            s.Naam(u"timeZone");
            s.Tekst(u"Europe/Amsterdam");
            s.Naam(u"localTime");
            // Has to agree with the UTC time and the offset: 09:15 plus 2 hours is 11:15.
            s.OnbewerkteTekst(u"1984-06-01T11:15:00");
            s.Naam(u"utcOffset");
            s.Tekst(u"+02:00");
            s.Naam(u"unknown");
            s.Waarheid(false);
            s.EindObject();
            s.Naam(u"location");
            s.BeginObject();
            s.Naam(u"latitude");
            // Varies the digits per subject, from 52.3676 up to 53.3666, and repeats after 1000
            // subjects; id 250 gives 52.6176.
            s.Getal(52.3676 + static_cast<double>(id % 1000) / 1000.0);
            s.Naam(u"longitude");
            s.Getal(4.9041);
            s.Naam(u"placeName");
            s.Tekst(u"Amsterdam");
            s.Naam(u"country");
            s.Tekst(u"Nederland");
            s.EindObject();
            // Sequence 0 is the plain chart; 1 and 2 become derived ones, labelled 1991 and 1992.
            if (volgnummer > 0) {
                s.Naam(u"type");
                s.Tekst(u"solar-return");
                s.Naam(u"label");
                s.Tekst(QStringLiteral("Solaar %1").arg(1990 + volgnummer));
                s.Naam(u"notes");
                s.BeginLijst();
                s.BeginObject();
                s.Naam(u"title");
                s.Tekst(u"Notitie");
                s.Naam(u"text");
                // The quotes and the newline must be escaped in JSON, so readers have escapes to
                // undo here.
                s.Tekst(QStringLiteral("[b]Vet[/b] en \"citaat\" & meer tekst die de notitie wat langer maakt.\n"));
                s.Naam(u"format");
                s.Tekst(u"bbcode-basic");
                s.EindObject();
                s.EindLijst();
                s.Naam(u"parents");
                s.BeginLijst();
                s.BeginObject();
                s.Naam(u"subject");
                // Points at sequence 0 of this same subject, written earlier in this list.
                s.Getal(id);
                s.Naam(u"sequence");
                s.Getal(qint64{0});
                s.Naam(u"role");
                s.Tekst(u"parent");
                s.EindObject();
                s.EindLijst();
            }
            s.EindObject();
        }
        s.EindLijst();
        s.EindObject();
    }
    s.EindLijst();
    s.EindObject();
    return s.Uitvoer();
}

} // namespace Kern::Bench
